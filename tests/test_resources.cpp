// Checks the built-in resource collection byte by byte: the window trusts
// these files blindly, and a picture re-saved by an image editor or a settings
// file normalised by an editor or git would still "look fine".

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QScopeGuard>
#include <QStringList>
#include <QtEndian>
#include <QtTest>

namespace {

// A file that can't be opened gives an empty array, the same as an empty file. Callers therefore
// need a check that fails on empty data, such as the header test, an isEmpty() or a count.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The defaults describe a header that was not read: colour_type -1 matches no PNG colour type, and
// valid turns true only once all the checks have passed.
struct png_header {
    bool valid = false;
    quint32 width = 0, height = 0;
    int bit_depth = 0, colour_type = -1;
};

// Reads the IHDR chunk, which the PNG format requires to come first.
png_header read_png_header(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    png_header h;
    // 33 bytes are the signature (8) and a whole IHDR chunk: length (4), type (4), data (13) and
    // CRC (4). The size is tested first, so the reads at fixed offsets below stay inside the
    // array.
    if (bytes.size() < 33 || !bytes.startsWith(signature) || bytes.mid(12, 4) != "IHDR"
        || qFromBigEndian<quint32>(bytes.constData() + 8) != 13)
        return h;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    // PNG numbers are big-endian. The chunk's data starts at 8 + 4 + 4 = 16: width at 16, height
    // at 20, then one byte each for bit depth at 24 and colour type at 25.
    h.width = qFromBigEndian<quint32>(p + 16);
    h.height = qFromBigEndian<quint32>(p + 20);
    h.bit_depth = p[24];
    h.colour_type = p[25];
    h.valid = true;
    return h;
}

// The values are the numbers the PNG format itself stores in IHDR, so they compare directly with
// png_header::colour_type.
enum png_colour { png_rgb = 2, png_palette = 3, png_rgba = 6 };

// desk_icon is the one name here that shown_names lacks, so no @2x twin is expected for it.
const QStringList image_names{"bg",          "logo",         "pb_normal",   "pb_hover",    "pb_press",
                              "pb_disabled", "close_normal", "close_hover", "close_press", "desk_icon"};
// The pictures the window shows, each also drawn for screens scaled by two.
const QStringList shown_names{"bg",          "logo",         "pb_normal",   "pb_hover",   "pb_press",
                              "pb_disabled", "close_normal", "close_hover", "close_press"};
// Indexed by scale - 1: the plain picture has no suffix, the double-size one has "@2x".
const QStringList scale_suffixes{"", "@2x"};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row and reads the row with QFETCH. A failed QVERIFY or
// QCOMPARE returns from the slot at once, so later lines may rely on what was checked before them.
class test_resources : public QObject {
    Q_OBJECT

private slots:
    void collection_holds_exactly_the_entries();
    void entry_stored_uncompressed_data();
    void entry_stored_uncompressed();
    void picture_format_data();
    void picture_format();
    void disabled_button_is_pressed_button_data();
    void disabled_button_is_pressed_button();
    void logo_blends_into_background_data();
    void logo_blends_into_background();
    void button_states_differ_data();
    void button_states_differ();
    void button_corners_are_transparent_data();
    void button_corners_are_transparent();
    void background_is_dark_with_blue_border();
    void style_sheet_is_plain_ascii();
    void style_sheet_rules_in_order();
    void style_sheet_pictures_exist();
    void style_sheet_parses_and_applies();
    void settings_bytes();
    void windows_icon_is_single_png();
};

void test_resources::collection_holds_exactly_the_entries()
{
    // Paths have no extensions (except the settings file) and no language
    // variants; the shown pictures have their @2x twins, found by name.
    // Qt itself registers entries under ":/", so only our folders are pinned.
    QCOMPARE(QDir(":/qss").entryList(), QStringList{"qcef"});
    QCOMPARE(QDir(":/conf").entryList(), QStringList{"conf.ini"});
    QStringList images = QDir(":/image").entryList();
    QStringList expected = image_names;
    for (const QString &name : shown_names)
        expected << name + "@2x";
    // Both lists are sorted the same way because the twins are appended after all the plain names,
    // an order the directory listing doesn't share. With 10 names and 9 twins, 19 entries must
    // match; an extra one fails as surely as a missing one.
    images.sort();
    expected.sort();
    QCOMPARE(images, expected);
}

void test_resources::entry_stored_uncompressed_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("qss") << ":/qss/qcef";
    QTest::newRow("conf") << ":/conf/conf.ini";
    for (const QString &name : image_names)
        QTest::newRow(qPrintable(name)) << ":/image/" + name;
    for (const QString &name : shown_names)
        QTest::newRow(qPrintable(name + "@2x")) << ":/image/" + name + "@2x";
}

void test_resources::entry_stored_uncompressed()
{
    QFETCH(QString, path);
    const QResource res(path);
    // An unknown path makes an invalid QResource, not an error, so it is caught here with the path
    // in the message.
    QVERIFY2(res.isValid(), qPrintable(path));
    QCOMPARE(res.compressionAlgorithm(), QResource::NoCompression);
    // Uncompressed data is the file itself, so it must be readable in place.
    QVERIFY(res.size() > 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(res.data()), int(res.size())), read_all(path));
}

void test_resources::picture_format_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colour_type");
    // The sizes below are those of the plain pictures, multiplied by the scale: bg is 500 x 250
    // and bg@2x is 1000 x 500.
    for (int scale : {1, 2}) {
        const QString suffix = scale_suffixes.at(scale - 1);
        QTest::newRow(qPrintable("bg" + suffix)) << "bg" + suffix << 500 * scale << 250 * scale << int(png_rgb);
        QTest::newRow(qPrintable("logo" + suffix)) << "logo" + suffix << 189 * scale << 51 * scale << int(png_rgb);
        for (const char *state : {"normal", "hover", "press", "disabled"}) {
            const QString name = QStringLiteral("pb_") + state + suffix;
            QTest::newRow(qPrintable(name)) << name << 160 * scale << 38 * scale << int(png_rgba);
        }
        for (const char *state : {"normal", "hover", "press"}) {
            const QString name = QStringLiteral("close_") + state + suffix;
            QTest::newRow(qPrintable(name)) << name << 46 * scale << 18 * scale << int(png_rgba);
        }
    }
    // Outside the loop because it exists in one size only, and with a palette where the others
    // hold full colours.
    QTest::newRow("desk_icon") << "desk_icon" << 263 << 263 << int(png_palette);
}

void test_resources::picture_format()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colour_type);

    const QByteArray bytes = read_all(":/image/" + name);
    const png_header h = read_png_header(bytes);
    // Checked first: the size and colour fields mean nothing until the header is valid.
    QVERIFY2(h.valid, "not a PNG with a leading IHDR chunk");
    QCOMPARE(h.width, quint32(width));
    QCOMPARE(h.height, quint32(height));
    QCOMPARE(h.colour_type, colour_type);
    // With a palette these are the bits of an index, otherwise the bits of one colour channel.
    QCOMPARE(h.bit_depth, 8);

    // The header alone doesn't prove the rest of the file decodes.
    QImage img;
    QVERIFY(img.loadFromData(bytes, "PNG"));
    QCOMPARE(img.size(), QSize(width, height));
}

void test_resources::disabled_button_is_pressed_button_data()
{
    QTest::addColumn<QString>("suffix");
    for (const QString &suffix : scale_suffixes)
        QTest::newRow(suffix.isEmpty() ? "1x" : qPrintable(suffix)) << suffix;
}

// Compares the files' bytes, not their pixels: saving one of the two again with other compression
// fails even if it looks the same.
void test_resources::disabled_button_is_pressed_button()
{
    QFETCH(QString, suffix);
    const QByteArray press = read_all(":/image/pb_press" + suffix);
    // Two missing files would both read as empty and compare equal.
    QVERIFY(!press.isEmpty());
    QCOMPARE(read_all(":/image/pb_disabled" + suffix), press);
}

void test_resources::logo_blends_into_background_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << QString() << 1;
    QTest::newRow("@2x") << QStringLiteral("@2x") << 2;
}

void test_resources::logo_blends_into_background()
{
    // The logo label at (160, 20) shows picture row 10 on window row 20: the
    // picture's own background must be the window's there, or a box shows.
    QFETCH(QString, suffix);
    QFETCH(int, scale);
    // In RGB32 pixel() reports full alpha for both pictures, so only the colours are compared. A
    // picture that failed to load stays null through the conversion and is caught below.
    const QImage logo = QImage(":/image/logo" + suffix).convertToFormat(QImage::Format_RGB32);
    const QImage bg = QImage(":/image/bg" + suffix).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!logo.isNull() && !bg.isNull());
    // Picture row 10 on window row 20 puts picture row 0 on window row 10, hence (160, 10), or
    // (320, 20) for the double size. The 189 x 51 logo then ends at (348, 60), inside the 500 x
    // 250 background, so every sample has a pixel to compare with.
    const QPoint origin = QPoint(160, 10) * scale;
    // Rows above and below the wordmark, and the columns at both ends.
    QVector<QPoint> samples;
    for (int x = 0; x < logo.width(); x += 3)
        samples << QPoint(x, 5 * scale) << QPoint(x, 45 * scale);
    for (int y = 0; y < logo.height(); y += 3)
        samples << QPoint(scale, y) << QPoint(logo.width() - 1, y);
    for (const QPoint p : samples)
        QVERIFY2(logo.pixel(p) == bg.pixel(origin + p),
                 qPrintable(QString("logo pixel %1,%2 is %3, the window's %4")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(QColor(logo.pixel(p)).name(), QColor(bg.pixel(origin + p)).name())));
}

// pb_disabled is left out on purpose: it has to equal pb_press byte for byte.
void test_resources::button_states_differ_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("pb normal/hover") << "pb_normal"
                                     << "pb_hover";
    QTest::newRow("pb normal/press") << "pb_normal"
                                     << "pb_press";
    QTest::newRow("pb hover/press") << "pb_hover"
                                    << "pb_press";
    QTest::newRow("close normal/hover") << "close_normal"
                                        << "close_hover";
    QTest::newRow("close normal/press") << "close_normal"
                                        << "close_press";
    QTest::newRow("close hover/press") << "close_hover"
                                       << "close_press";
}

void test_resources::button_states_differ()
{
    // A state that looks like another gives the user no feedback.
    QFETCH(QString, a);
    QFETCH(QString, b);
    const QImage first(":/image/" + a), second(":/image/" + b);
    // Without this a missing picture would count as different from one that loaded, and the test
    // would pass.
    QVERIFY(!first.isNull() && !second.isNull());
    QVERIFY(first != second);
}

// pb_disabled needs no row, since its bytes are pinned to those of pb_press elsewhere.
void test_resources::button_corners_are_transparent_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &suffix : scale_suffixes)
        for (const char *name : {"pb_normal", "pb_hover", "pb_press", "close_normal", "close_hover", "close_press"})
            QTest::newRow(qPrintable(name + suffix)) << QString::fromLatin1(name) + suffix;
}

void test_resources::button_corners_are_transparent()
{
    // Opaque corners would show as dark squares over the window background.
    QFETCH(QString, name);
    const QImage img = QImage(":/image/" + name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    // The last valid column and row: 159 and 37 for a 160 x 38 button.
    const int r = img.width() - 1, b = img.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        QCOMPARE(qAlpha(img.pixel(corner)), 0);
    // The centre must be opaque, or a picture that is transparent all over would pass the corner
    // checks.
    QCOMPARE(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
}

void test_resources::background_is_dark_with_blue_border()
{
    const QImage bg(":/image/bg");
    QVERIFY(!bg.isNull());
    // The middle of each side of the 500 x 250 picture: top, bottom, left and right.
    for (const QPoint edge : {QPoint(250, 0), QPoint(250, 249), QPoint(0, 125), QPoint(499, 125)}) {
        const QColor c = bg.pixelColor(edge);
        // Bright is not enough, blue must also lead red: (30, 144, 255) passes as 255 > 110, while
        // white fails as 255 > 335 is false.
        QVERIFY2(c.blue() > 150 && c.blue() > c.red() + 80,
                 qPrintable(QString("edge %1,%2").arg(edge.x()).arg(edge.y())));
    }
    // Sample off the grid lines too: the panel must stay near-black for text.
    for (const QPoint inner : {QPoint(250, 125), QPoint(262, 137), QPoint(12, 200)}) {
        const QColor c = bg.pixelColor(inner);
        QVERIFY2(qMax(c.red(), qMax(c.green(), c.blue())) < 64, qPrintable(c.name()));
    }
}

// Plain ASCII is also what lets the other tests decode the sheet with fromLatin1: below 0x80,
// Latin-1 and UTF-8 agree.
void test_resources::style_sheet_is_plain_ascii()
{
    const QByteArray qss = read_all(":/qss/qcef");
    QVERIFY(!qss.isEmpty());
    QVERIFY(!qss.startsWith("\xef\xbb\xbf"));
    for (int i = 0; i < qss.size(); ++i) {
        // Where char is signed, a byte such as 0xEF would be negative and slip under the 0x80
        // limit without this cast.
        const uchar c = uchar(qss.at(i));
        QVERIFY2(c < 0x80 && (c >= 0x20 || c == '\n' || c == '\r' || c == '\t'),
                 qPrintable(QString("byte 0x%1 at offset %2").arg(c, 2, 16, QChar('0')).arg(i)));
    }
}

void test_resources::style_sheet_rules_in_order()
{
    const QString qss = QString::fromLatin1(read_all(":/qss/qcef"));
    QStringList selectors;
    // Each rule is "selector[, selector...] { ... }"; comments are not used.
    const QRegularExpression rule(QStringLiteral("([^{}]+)\\{[^{}]*\\}"));
    for (auto it = rule.globalMatch(qss); it.hasNext();) {
        for (const QString &s : it.next().captured(1).split(','))
            selectors << s.simplified();
    }

    // The order matters, not just the set: between rules of equal weight the later one wins. A
    // pressed button is usually hovered too, so :pressed has to follow :hover to show.
    QStringList expected{"QPushButton#pb_update", "QPushButton#pb_update:hover", "QPushButton#pb_update:pressed",
                         "QPushButton#pb_update:disabled"};
    // The empty state stands for the plain selector. Here pb_normal is an object name in the
    // sheet, not the picture called pb_normal.
    for (const char *name : {"pb_minisize", "pb_maxsize", "pb_normal"})
        for (const char *state : {"", ":hover", ":pressed"})
            expected << QStringLiteral("QPushButton#") + name + state;
    expected << "QPushButton#pb_close"
             << "QPushButton#pb_close:hover"
             << "QPushButton#pb_close:pressed"
             << "QTextBrowser#tb_showMsg"
             << "QTextBrowser#tb_showNum"
             << "QLineEdit#le_cust"
             << "QLineEdit#le_fversion"
             << "QLineEdit#le_num"
             << "QLineEdit#le_platform"
             << "QLineEdit#le_sversion"
             << "QTextEdit#le_remark"
             << "QLabel#lb_value"
             << "QLabel#lb_info"
             << "QLabel#lb_pass"
             << "QLabel#lb_fversion"
             << "QProgressBar"
             << "QProgressBar::chunk";
    QCOMPARE(selectors, expected);
}

void test_resources::style_sheet_pictures_exist()
{
    // Only the minimise/maximise/restore pictures may dangle: no such buttons exist.
    const QString qss = QString::fromLatin1(read_all(":/qss/qcef"));
    // Finds only addresses in double quotes; one written without them would be missed and leave
    // the count at the end short.
    const QRegularExpression url(QStringLiteral("url\\(\"([^\"]+)\"\\)"));
    // Matches whole paths such as :/image/min_hover, so close_hover and the pb_ pictures are still
    // checked.
    const QRegularExpression unused(QStringLiteral("^:/image/(min|max|med)_(normal|hover|press)$"));
    int checked = 0;
    for (auto it = url.globalMatch(qss); it.hasNext();) {
        const QString path = it.next().captured(1);
        if (unused.match(path).hasMatch())
            continue;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ++checked;
    }
    // The count also keeps the test from passing when the pattern finds nothing at all.
    QCOMPARE(checked, 7); // four update-button states, three close-button states
}

void test_resources::style_sheet_parses_and_applies()
{
    // Qt drops an unparsable application style sheet with only a warning.
    static QStringList warnings;
    // The list is static because a message handler is a plain function pointer, so the lambda
    // can't capture a local. It therefore outlives a run and is emptied here.
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings << msg;
        });
    qApp->setStyleSheet(QString::fromLatin1(read_all(":/qss/qcef")));
    // Runs on every way out, a failed check included, so the sheet doesn't leak into the tests
    // that follow.
    const auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QPushButton button(QStringLiteral("UPDATE"));
    // The name has to be set before the button is polished, as the #pb_update selectors match on
    // it.
    button.setObjectName(QStringLiteral("pb_update"));
    // Applies the style sheet without showing the button, while the handler is still collecting
    // warnings.
    button.ensurePolished();
    // Put back before the first check: a failing one returns at once and would leave the handler
    // installed.
    qInstallMessageHandler(previous);

    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    // No warning only proves that the sheet parsed; the colour and font size prove that its rule
    // reached the button.
    QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(0x1E, 0x90, 0xFF));
    QCOMPARE(button.font().pixelSize(), 20);
}

void test_resources::settings_bytes()
{
    const QByteArray ini = read_all(":/conf/conf.ini");
    QVERIFY(ini.startsWith("\xef\xbb\xbf"));
    QVERIFY(ini.endsWith("\r\n"));
    // The two checks together allow CR and LF only as a pair, in that order. The index tests keep
    // the first and last byte from looking outside the array.
    for (int i = 0; i < ini.size(); ++i) {
        if (ini.at(i) == '\n')
            QVERIFY2(i > 0 && ini.at(i - 1) == '\r', qPrintable(QString("bare LF at %1").arg(i)));
        if (ini.at(i) == '\r')
            QVERIFY2(i + 1 < ini.size() && ini.at(i + 1) == '\n', qPrintable(QString("bare CR at %1").arg(i)));
    }

    // Skips the 3-byte mark at the start and the final CR LF, 3 + 2 = 5 bytes. With the last line
    // end left in, split() would add an empty line at the end.
    const QList<QByteArray> lines = ini.mid(3, ini.size() - 5).split('\n');
    QList<QByteArray> trimmed;
    // Splitting at LF leaves a CR on each line but the last. Removing it hides nothing, as the
    // loop above has already refused a stray one.
    for (const QByteArray &line : lines)
        trimmed << QByteArray(line).replace('\r', "");
    // Pins the order of the lines as well as their text; a blank line would show up as an empty
    // entry and fail.
    const QList<QByteArray> expected{
        "[info]",          "cust=vyrn",         "platform=Tarnwick",        "sversion=KTL-VRN-V1.0.0.0",
        "remark=Tarnwick", "deviceid=KTL-VRN-", "fversion=KTL-VRN-V1.0.0.0"};
    QCOMPARE(trimmed, expected);
}

void test_resources::windows_icon_is_single_png()
{
    // The .rc can only be compiled on Windows; at least prove its icon is sound.
    const QByteArray ico = read_all(QStringLiteral(VYRN_RESOURCES_SOURCE_DIR "/vyrn.ico"));
    // 22 bytes are the icon file's header (6) and its single directory entry (16). The last field
    // read below starts at 18 and ends at 22, so the reads stay in range.
    QVERIFY(ico.size() > 22);
    const auto *p = reinterpret_cast<const uchar *>(ico.constData());
    // Icon files are little-endian, unlike the PNG inside.
    QCOMPARE(qFromLittleEndian<quint16>(p + 0), quint16(0));   // reserved
    QCOMPARE(qFromLittleEndian<quint16>(p + 2), quint16(1));   // icon, not cursor
    QCOMPARE(qFromLittleEndian<quint16>(p + 4), quint16(1));   // one image
    QCOMPARE(int(p[6]), 0);                                    // 0 = 256 wide
    QCOMPARE(int(p[7]), 0);                                    // 0 = 256 high
    QCOMPARE(qFromLittleEndian<quint16>(p + 12), quint16(32)); // bits per pixel
    const quint32 size = qFromLittleEndian<quint32>(p + 14);
    const quint32 offset = qFromLittleEndian<quint32>(p + 18);
    // The picture starts right after the directory, with no gap.
    QCOMPARE(offset, quint32(22));
    // Added in 64 bits, since a huge size would wrap in 32: 0xFFFFFFFF + 22 would give 21.
    // Equality means the picture ends exactly where the file does.
    QCOMPARE(quint64(offset) + size, quint64(ico.size()));

    const QByteArray png = ico.mid(int(offset));
    // The directory's 0 x 0 stands for 256 x 256, so the picture's own header must say 256, and
    // RGBA to fit the 32 bits per pixel.
    const png_header h = read_png_header(png);
    QVERIFY(h.valid);
    QCOMPARE(h.width, quint32(256));
    QCOMPARE(h.height, quint32(256));
    QCOMPARE(h.colour_type, int(png_rgba));
    QVERIFY(!QImage::fromData(png, "PNG").isNull());
}

// Not the guiless main: qApp->setStyleSheet() and the QPushButton need a QApplication.
QTEST_MAIN(test_resources)
#include "test_resources.moc"
