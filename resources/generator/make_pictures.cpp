// Draws every picture the updater embeds, plus the Windows icon.
// Usage: make-pictures [resources-dir]
//        make-pictures --icons DIR   (the desktop icon at the hicolor theme's sizes, as DIR/NxN.png)
//
// Everything is drawn from shapes (no fonts, no system themes) so that any
// machine with the same Qt produces the same bytes; the PNGs are committed and
// the normal build never runs this.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <vector>

#ifndef VYRN_RESOURCES_DIR
#define VYRN_RESOURCES_DIR "."
#endif

namespace {

const QColor accent(0x1E, 0x90, 0xFF);

QByteArray encode_png(QImage img)
{
    // A fixed density keeps the pHYs chunk independent of the host's screen.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG"))
        return {};
    return bytes;
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

// ---------------------------------------------------------------- background

// Pictures are drawn in the window's units on a painter scaled by `scale`, so
// the @2x copy has the same design with twice the pixels.
QImage make_background(qreal scale)
{
    const QSize size(500, 250);
    QImage img(size * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient base(0, 0, 0, size.height());
    base.setColorAt(0.0, QColor(10, 12, 17));
    base.setColorAt(1.0, QColor(5, 6, 8));
    p.fillRect(QRect(QPoint(0, 0), size), base);

    QRadialGradient glow(250, -40, 300);
    glow.setColorAt(0.0, QColor(30, 144, 255, 34));
    glow.setColorAt(1.0, QColor(30, 144, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), size), glow);

    // Grid lines are exact pixel columns/rows, filled as one shape so the
    // crossings aren't tinted twice.
    QPainterPath grid;
    grid.setFillRule(Qt::WindingFill);
    for (int x = 25; x < size.width(); x += 25)
        grid.addRect(x, 1, 1, size.height() - 2);
    for (int y = 25; y < size.height(); y += 25)
        grid.addRect(1, y, size.width() - 2, 1);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(grid, QColor(30, 144, 255, 20));

    // The edge and the ticks are filled shapes rather than pen lines, so they
    // stay one window pixel wide at every scale.
    QPainterPath edge;
    edge.addRect(0, 0, size.width(), size.height());
    edge.addRect(1, 1, size.width() - 2, size.height() - 2);
    p.fillPath(edge, QColor(30, 144, 255, 170));

    // Brighter corner ticks give the frame a "HUD" feel without thickening it.
    const int w = size.width() - 1, h = size.height() - 1, n = 14;
    for (const QRect &tick :
         {QRect(0, 0, n + 1, 1), QRect(0, 0, 1, n + 1), QRect(w - n, 0, n + 1, 1), QRect(w, 0, 1, n + 1),
          QRect(0, h, n + 1, 1), QRect(0, h - n, 1, n + 1), QRect(w - n, h, n + 1, 1), QRect(w, h - n, 1, n + 1)})
        p.fillRect(tick, accent);
    return img;
}

// ---------------------------------------------------------------------- logo

// Letters are stroked centre lines clipped to their cell, which keeps every
// stroke the same weight and gives flat tops and bottoms.
QPainterPath stroked_glyph(const QPainterPath &centre_line, qreal width, qreal cell_w, qreal cell_h)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(6);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath cell;
    cell.addRect(0, 0, cell_w, cell_h);
    return stroker.createStroke(centre_line).intersected(cell).simplified();
}

QPainterPath wordmark(qreal h, qreal t, qreal *total_width)
{
    const qreal e = h; // centre lines run past the cell so the clip squares them off
    const qreal gap = t * 0.8;
    const qreal ht = t / 2;
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    qreal x = 0;

    auto place = [&](const QPainterPath &glyph, qreal cell_w) {
        all.addPath(glyph.translated(x, 0));
        x += cell_w + gap;
    };

    { // V
        const qreal w = h * 0.92;
        QPainterPath c;
        const QPointF tip_left(ht + 0.6, 0), tip_right(w - ht - 0.6, 0), bottom(w / 2, h);
        c.moveTo(tip_left + (tip_left - bottom) * (e / h));
        c.lineTo(bottom);
        c.lineTo(tip_right + (tip_right - bottom) * (e / h));
        place(stroked_glyph(c, t, w, h), w);
    }
    { // Y
        const qreal w = h * 0.92;
        const QPointF join(w / 2, h * 0.52);
        const QPointF tip_left(ht + 0.6, 0), tip_right(w - ht - 0.6, 0);
        QPainterPath c;
        c.moveTo(tip_left + (tip_left - join) * (e / h));
        c.lineTo(join);
        c.lineTo(w / 2, h + e);
        c.moveTo(tip_right + (tip_right - join) * (e / h));
        c.lineTo(join);
        place(stroked_glyph(c, t, w, h), w);
    }
    { // R, with a chamfered bowl to match the angular V/Y
        const qreal w = h * 0.82;
        const qreal mid = h * 0.56 - ht;
        const qreal ch = h * 0.14;
        QPainterPath c;
        c.moveTo(ht, h + e);
        c.lineTo(ht, ht);
        c.lineTo(w - ht - ch, ht);
        c.lineTo(w - ht, ht + ch);
        c.lineTo(w - ht, mid - ch);
        c.lineTo(w - ht - ch, mid);
        c.lineTo(ht, mid);
        const QPointF leg_top(w * 0.42, mid), leg_end(w - ht, h);
        c.moveTo(leg_top);
        c.lineTo(leg_end + (leg_end - leg_top) * 0.5);
        place(stroked_glyph(c, t, w, h), w);
    }
    { // N
        const qreal w = h * 0.86;
        QPainterPath c;
        c.moveTo(ht, h + e);
        c.lineTo(ht, -e * 0.2);
        c.lineTo(w - ht, h + e * 0.2);
        c.lineTo(w - ht, -e);
        place(stroked_glyph(c, t, w, h), w);
    }
    *total_width = x - gap;
    return all;
}

// Where the logo's picture lands on the window: the label at (160, 20) centres
// the 51-row picture in its 31 rows, so picture row 10 is window row 20.
constexpr int logo_x = 160;
constexpr int logo_y = 10;

QImage make_logo(qreal scale)
{
    // Drawn on the very background it sits on, so no box shows around the
    // wordmark; the picture stays RGB.
    QImage img = make_background(scale).copy(QRect(QPoint(logo_x, logo_y) * scale, QSize(189, 51) * scale));
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);

    // The 181 x 31 label shows the picture unscaled, centred vertically
    // (rows 10 to 40) from its left edge: the artwork keeps inside that window.
    const QRectF shown(0, 10, 181, 31);
    const qreal h = 22, t = 4.6, slant = 0.22;
    qreal width = 0;
    QPainterPath text = wordmark(h, t, &width);
    // Italic shear about the baseline: reads as "fast".
    text = QTransform(1, 0, -slant, 1, slant * h, 0).map(text);
    width += slant * h;

    const qreal left = shown.left() + (shown.width() - width) / 2;
    const qreal top = shown.top() + 2;
    text.translate(left, top);

    QLinearGradient fill(0, top, 0, top + h);
    fill.setColorAt(0.0, QColor(250, 252, 255));
    fill.setColorAt(0.55, QColor(222, 230, 240));
    fill.setColorAt(1.0, QColor(168, 182, 200));
    p.fillPath(text, fill);

    // Accent rule under the word, fading out at both ends.
    const qreal rule_y = top + h + 3;
    QLinearGradient rule(left, 0, left + width, 0);
    rule.setColorAt(0.0, QColor(30, 144, 255, 0));
    rule.setColorAt(0.25, accent);
    rule.setColorAt(0.75, accent);
    rule.setColorAt(1.0, QColor(30, 144, 255, 0));
    p.fillRect(QRectF(left, rule_y, width, 2), rule);
    return img;
}

// ------------------------------------------------------------------- buttons

struct button_look {
    QColor top, bottom, edge, highlight;
};

QImage make_button(QSize size, qreal radius, const button_look &look, qreal scale)
{
    QImage img(size * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);

    // Half-pixel inset puts the 1 px edge exactly on the outer pixel ring.
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0.0, look.top);
    fill.setColorAt(1.0, look.bottom);
    p.setPen(QPen(look.edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, radius, radius);

    if (look.highlight.alpha() > 0) {
        p.setPen(QPen(look.highlight, 1));
        p.drawLine(QPointF(radius + 1, 1.5), QPointF(size.width() - radius - 1, 1.5));
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage make_close_button(const button_look &look, const QColor &cross, qreal scale)
{
    QImage img = make_button(QSize(46, 18), 3, look, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cross, 1.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(23, 9);
    const qreal r = 4;
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------- icon

QPainterPath mouse_body(qreal s)
{
    // Right half of a gaming-mouse outline in unit space, mirrored for the left.
    struct segment {
        QPointF c1, c2, end;
    };
    const QPointF start(0.50, 0.20);
    const std::array<segment, 3> right{{
        {{0.63, 0.20}, {0.69, 0.28}, {0.69, 0.42}},
        {{0.69, 0.50}, {0.655, 0.54}, {0.665, 0.62}},
        {{0.68, 0.76}, {0.61, 0.82}, {0.50, 0.82}},
    }};
    auto mirror = [](QPointF q) { return QPointF(1.0 - q.x(), q.y()); };

    QPainterPath path;
    path.moveTo(start * s);
    for (const segment &g : right)
        path.cubicTo(g.c1 * s, g.c2 * s, g.end * s);
    // Walk the mirrored half back up to the start.
    for (int i = int(right.size()) - 1; i >= 0; --i) {
        const QPointF from = i > 0 ? right[i - 1].end : start;
        path.cubicTo(mirror(right[i].c2) * s, mirror(right[i].c1) * s, mirror(from) * s);
    }
    path.closeSubpath();
    return path;
}

QImage render_icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QPointF centre(s / 2, s / 2);

    // Disc with a blue rim.
    const qreal rim = s * 0.035;
    const qreal outer = s / 2 - 1;
    QRadialGradient disc(centre.x(), s * 0.38, outer);
    disc.setColorAt(0.0, QColor(34, 42, 58));
    disc.setColorAt(1.0, QColor(8, 10, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(centre, outer, outer);
    p.setBrush(disc);
    p.drawEllipse(centre, outer - rim, outer - rim);
    p.setPen(QPen(QColor(30, 144, 255, 90), s * 0.008));
    p.setBrush(Qt::NoBrush);
    const qreal inner = outer - rim - s * 0.03;
    p.drawEllipse(centre, inner, inner);

    // Soft blue glow under the mouse.
    QRadialGradient glow(centre.x(), s * 0.56, s * 0.30);
    glow.setColorAt(0.0, QColor(30, 144, 255, 70));
    glow.setColorAt(1.0, QColor(30, 144, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, inner, inner);

    // Mouse body.
    const QPainterPath body = mouse_body(s);
    QLinearGradient metal(s * 0.32, s * 0.2, s * 0.68, s * 0.82);
    metal.setColorAt(0.0, QColor(236, 241, 247));
    metal.setColorAt(0.5, QColor(178, 189, 203));
    metal.setColorAt(1.0, QColor(92, 104, 120));
    p.setBrush(metal);
    p.setPen(QPen(QColor(20, 24, 32), s * 0.012));
    p.drawPath(body);

    // Button split and the palm seam.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(28, 33, 43), s * 0.012, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(s * 0.5, s * 0.18), QPointF(s * 0.5, s * 0.43));
    QPainterPath seam;
    seam.moveTo(s * 0.28, s * 0.40);
    seam.quadTo(s * 0.5, s * 0.48, s * 0.72, s * 0.40);
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    p.restore();

    // Scroll wheel.
    const QRectF wheel(s * 0.478, s * 0.265, s * 0.044, s * 0.10);
    p.setPen(QPen(QColor(20, 24, 32), s * 0.008));
    p.setBrush(accent);
    p.drawRoundedRect(wheel, s * 0.02, s * 0.02);

    // Chevron on the palm: the product's "V".
    QPainterPath chevron;
    chevron.moveTo(s * 0.415, s * 0.55);
    chevron.lineTo(s * 0.5, s * 0.66);
    chevron.lineTo(s * 0.585, s * 0.55);
    p.setPen(QPen(accent, s * 0.03, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Median-cut palette reduction. Works on premultiplied values so that nearly
// transparent edge pixels cost little palette space; index 0 is kept for full
// transparency so the outside of the disc stays exactly clear.
QImage to_palette(const QImage &source)
{
    using pixel = std::array<int, 4>; // premultiplied r, g, b and alpha
    auto to_pixel = [](QRgb c) {
        const int a = qAlpha(c);
        return pixel{qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a};
    };

    std::map<pixel, int> histogram;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            if (qAlpha(c) != 0)
                ++histogram[to_pixel(c)];
        }

    struct colour_entry {
        pixel px;
        int count;
    };
    std::vector<colour_entry> entries;
    for (const auto &h : histogram)
        entries.push_back({h.first, h.second});

    struct colour_box {
        size_t begin, end;
    };
    std::vector<colour_box> boxes{{0, entries.size()}};
    auto widest_channel = [&](const colour_box &b, int *range) {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 4; ++ch) {
            int lo = 255, hi = 0;
            for (size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, entries[i].px[ch]);
                hi = std::max(hi, entries[i].px[ch]);
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = ch;
            }
        }
        return best;
    };

    while (boxes.size() < 255) {
        // Split the box whose spread, weighted by pixel count, is largest.
        int pick = -1;
        double best_score = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int range = 0;
            widest_channel(boxes[i], &range);
            long pixels = 0;
            for (size_t k = boxes[i].begin; k < boxes[i].end; ++k)
                pixels += entries[k].count;
            const double score = double(range) * double(pixels);
            if (score > best_score) {
                best_score = score;
                pick = int(i);
            }
        }
        if (pick < 0)
            break;
        colour_box box = boxes[pick];
        int range = 0;
        const int ch = widest_channel(box, &range);
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [ch](const colour_entry &a, const colour_entry &b) {
                      return a.px[ch] != b.px[ch] ? a.px[ch] < b.px[ch] : a.px < b.px;
                  });
        long total = 0;
        for (size_t k = box.begin; k < box.end; ++k)
            total += entries[k].count;
        long seen = 0;
        size_t cut = box.begin;
        while (cut < box.end - 1 && seen + entries[cut].count <= total / 2)
            seen += entries[cut++].count;
        cut = std::max(cut, box.begin + 1);
        boxes[pick] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }

    std::vector<pixel> palette{{0, 0, 0, 0}};
    for (const colour_box &b : boxes) {
        std::array<double, 4> sum{};
        double n = 0;
        for (size_t k = b.begin; k < b.end; ++k) {
            for (int ch = 0; ch < 4; ++ch)
                sum[ch] += double(entries[k].px[ch]) * entries[k].count;
            n += entries[k].count;
        }
        pixel mean;
        for (int ch = 0; ch < 4; ++ch)
            mean[ch] = int(sum[ch] / n + 0.5);
        palette.push_back(mean);
    }

    QVector<QRgb> table;
    for (const pixel &px : palette) {
        const int a = px[3];
        auto un = [a](int v) { return a == 0 ? 0 : std::min(255, (v * 255 + a / 2) / a); };
        table.push_back(qRgba(un(px[0]), un(px[1]), un(px[2]), a));
    }

    QImage out(source.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    std::unordered_map<QRgb, uchar> nearest;
    for (int y = 0; y < source.height(); ++y) {
        uchar *line = out.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            if (qAlpha(c) == 0) {
                line[x] = 0;
                continue;
            }
            auto found = nearest.find(c);
            if (found == nearest.end()) {
                const pixel px = to_pixel(c);
                int best = 1;
                long best_dist = -1;
                for (size_t i = 1; i < palette.size(); ++i) {
                    long d = 0;
                    for (int ch = 0; ch < 4; ++ch) {
                        const long diff = px[ch] - palette[i][ch];
                        d += diff * diff;
                    }
                    if (best_dist < 0 || d < best_dist) {
                        best_dist = d;
                        best = int(i);
                    }
                }
                found = nearest.emplace(c, uchar(best)).first;
            }
            line[x] = found->second;
        }
    }
    return out;
}

// Windows wants a 256 px icon as PNG inside an ICO container; Qt can't write ICO.
QByteArray wrap_in_ico(const QByteArray &png, int size)
{
    QByteArray ico;
    auto u16 = [&ico](quint16 v) { ico.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xffff));
        u16(quint16(v >> 16));
    };
    u16(0);                                   // reserved
    u16(1);                                   // type: icon
    u16(1);                                   // image count
    ico.append(char(size >= 256 ? 0 : size)); // 0 means 256
    ico.append(char(size >= 256 ? 0 : size));
    ico.append(char(0)); // palette size
    ico.append(char(0)); // reserved
    u16(1);              // colour planes
    u16(32);             // bits per pixel
    u32(quint32(png.size()));
    u32(6 + 16); // data follows the single directory entry
    ico.append(png);
    return ico;
}

// The sizes of the hicolor icon theme's folders, menus up to software centres;
// each also has an NxN@2 folder for screens scaled by two.
constexpr std::array<int, 13> hicolor_sizes{16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};

int write_hicolor_icons(const QString &root)
{
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make-pictures: cannot create %s\n", qPrintable(root));
        return 1;
    }
    for (const int size : hicolor_sizes) {
        for (const int scale : {1, 2}) {
            const QString name = scale == 1 ? QStringLiteral("%1x%1.png").arg(size)
                                            : QStringLiteral("%1x%1@%2.png").arg(size).arg(scale);
            const QString path = dir.filePath(name);
            const QByteArray png = encode_png(render_icon(size * scale));
            if (!write_file(path, png)) {
                std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s (%d bytes)\n", qPrintable(path), int(png.size()));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--icons")
        return write_hicolor_icons(QString::fromLocal8Bit(argv[2]));

    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VYRN_RESOURCES_DIR);
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("image"))) {
        std::fprintf(stderr, "make-pictures: cannot create %s/image\n", qPrintable(root));
        return 1;
    }

    const button_look normal{QColor(62, 68, 78), QColor(30, 34, 40), QColor(12, 14, 17), QColor(255, 255, 255, 38)};
    const button_look hover{QColor(78, 85, 97), QColor(40, 45, 53), QColor(30, 144, 255, 150),
                            QColor(255, 255, 255, 52)};
    const button_look press{QColor(20, 23, 27), QColor(34, 38, 45), QColor(8, 9, 11), QColor(0, 0, 0, 0)};
    const button_look close_normal{QColor(36, 40, 48), QColor(22, 25, 30), QColor(10, 11, 14),
                                   QColor(255, 255, 255, 24)};
    const button_look close_hover{QColor(226, 60, 68), QColor(178, 30, 40), QColor(110, 16, 22),
                                  QColor(255, 255, 255, 50)};
    const button_look close_press{QColor(120, 20, 28), QColor(150, 26, 34), QColor(70, 10, 14), QColor(0, 0, 0, 0)};

    const QByteArray icon_png = encode_png(render_icon(256));

    std::vector<std::pair<QString, QByteArray>> files{
        {QStringLiteral("image/desk_icon.png"), encode_png(to_palette(render_icon(263)))},
        {QStringLiteral("vyrn.ico"), wrap_in_ico(icon_png, 256)},
    };
    // Every picture the window shows, once as it is and once for screens
    // scaled by two; Qt picks the @2x file by its name.
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        const auto add = [&](const char *name, const QByteArray &png) {
            files.emplace_back(QStringLiteral("image/") + QLatin1String(name) + suffix, png);
        };
        const QByteArray press_png = encode_png(make_button({160, 38}, 6, press, scale));
        add("bg", encode_png(make_background(scale)));
        add("logo", encode_png(make_logo(scale)));
        add("pb_normal", encode_png(make_button({160, 38}, 6, normal, scale)));
        add("pb_hover", encode_png(make_button({160, 38}, 6, hover, scale)));
        add("pb_press", press_png);
        // Disabled reuses the pressed picture byte for byte.
        add("pb_disabled", press_png);
        add("close_normal", encode_png(make_close_button(close_normal, QColor(214, 220, 228), scale)));
        add("close_hover", encode_png(make_close_button(close_hover, QColor(255, 255, 255), scale)));
        add("close_press", encode_png(make_close_button(close_press, QColor(235, 225, 226), scale)));
    }

    for (const auto &f : files) {
        const QString path = dir.filePath(f.first);
        if (!write_file(path, f.second)) {
            std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s (%d bytes)\n", qPrintable(path), int(f.second.size()));
    }
    return 0;
}
