// The window on a scaled screen (QT_SCALE_FACTOR, set per run by CTest):
// every picture it shows is drawn from pixels at least as fine as the screen's.
#include "modal.h"
#include "scaled_pixmap.h"
#include "test_support.h"
#include "tools.h"
#include "window_fonts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {
// The logo label (181 x 31) shows its 51-row picture centred: from row 10.
constexpr int logo_shown_from_row = 10;
// Mean difference a channel (of 255) between the logo as shown and the plain
// picture scaled up; the finer twin's sharper edges stay below it (3 to 6), a
// logo slid by a few rows is far above it (27 to 29).
constexpr double logo_mean_limit = 8;

// The scale this run was started with.
qreal asked_scale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// How far a text's ink may lie from its place at 100 %, in the window's
// units: each size is hinted on its own pixels.
constexpr qreal place_tolerance = 1.5;
// Every text of the window is light on the dark background, whose grid
// lines stay dim.
constexpr int text_brightness = 140;

QRect ink_box(const QImage &image, const QRect &band)
{
    QRect box;
    for (int y = band.top(); y <= band.bottom() && y < image.height(); ++y)
        for (int x = band.left(); x <= band.right() && x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qMax(qRed(p), qMax(qGreen(p), qBlue(p))) > text_brightness)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// How far apart two images of the same size are: the sum of the channel
// differences over the rows that `rows` keeps.
qint64 distance(const QImage &a, const QImage &b, const std::function<bool(int)> &rows)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        if (!rows(y))
            continue;
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                   + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum;
}

// `picture` drawn over a widget of `size` on this screen, as a style sheet
// background draws it.
QImage drawn(const QPixmap &picture, QSize size, qreal scale)
{
    QPixmap canvas(size * scale);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    painter.end();
    return canvas.toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class test_hidpi : public QObject {
    Q_OBJECT

    std::unique_ptr<tools> window;

private slots:
    void initTestCase()
    {
        QFile qss(QStringLiteral(":/qss/qcef"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll().constData()));
        QCOMPARE(qApp->devicePixelRatio(), asked_scale());
        // Without a device library beside the test the window reports it; answer at once.
        modal::set_test_hook([](QMessageBox &) { return int(QMessageBox::Ok); });
        // Built as the program's entry builds it.
        QVERIFY(window_fonts::install());
        window = std::make_unique<tools>(nullptr, QStringLiteral("/nonexistent/update.bin"));
        QPalette palette;
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(load_scaled_pixmap(QStringLiteral(":/image/bg"))));
        window->setPalette(palette);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->devicePixelRatioF(), asked_scale());
    }

    void cleanupTestCase() { window.reset(); }

    void window_keeps_its_size_in_its_own_units()
    {
        QCOMPARE(window->size(), QSize(500, 250));
        QCOMPARE(window->grab().size(), QSize(500, 250) * asked_scale());
    }

    // Where a window left to the platform lands is a corner of the screen.
    void window_is_centred_on_its_screen()
    {
        const QRect screen = window->screen()->availableGeometry();
        const QPoint off = window->frameGeometry().center() - screen.center();
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2 from the centre").arg(off.x()).arg(off.y())));
    }

    void texts_keep_their_places_data()
    {
        QTest::addColumn<QRect>("band");
        QTest::addColumn<QRect>("at_one");
        // The texts' ink as drawn at 100 %, in the window's units; the bands
        // leave out the window's bright border.
        QTest::newRow("caption") << QRect(2, 55, 496, 23) << QRect(156, 60, 187, 13);
        QTest::newRow("product") << QRect(2, 85, 496, 40) << QRect(116, 99, 268, 15);
        QTest::newRow("UPDATE") << QRect(180, 166, 150, 26) << QRect(216, 172, 79, 14);
    }

    // A text sized in points grows on a screen whose fonts are set larger,
    // inside a window and pictures that do not.
    void texts_keep_their_places()
    {
        QFETCH(QRect, band);
        QFETCH(QRect, at_one);
        const qreal scale = asked_scale();
        const QImage shown = window->grab().toImage();
        const QRect ink = ink_box(shown, QRect(band.topLeft() * scale, band.size() * scale));
        const QRectF in_units(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale);
        QVERIFY(!ink.isEmpty());
        const QRectF off(in_units.topLeft() - QPointF(at_one.topLeft()), in_units.size() - QSizeF(at_one.size()));
        QVERIFY2(qAbs(off.x()) <= place_tolerance && qAbs(off.y()) <= place_tolerance
                     && qAbs(off.width()) <= place_tolerance && qAbs(off.height()) <= place_tolerance,
                 qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                .arg(in_units.x())
                                .arg(in_units.y())
                                .arg(in_units.width())
                                .arg(in_units.height())));
    }

    void label_and_background_pictures_are_fine_enough()
    {
        const qreal scale = asked_scale();
        const QPixmap logo = child<QLabel>(*window, "logoLabel")->pixmap(Qt::ReturnByValue);
        QVERIFY2(logo.devicePixelRatio() >= scale, qPrintable(QString::number(logo.devicePixelRatio())));
        QCOMPARE(logo.size() / logo.devicePixelRatio(), QSize(189, 51));
        const QPixmap background = window->palette().brush(QPalette::Window).texture();
        QVERIFY2(background.devicePixelRatio() >= scale, qPrintable(QString::number(background.devicePixelRatio())));
        QCOMPARE(background.size() / background.devicePixelRatio(), QSize(500, 250));
    }

    void logo_looks_as_at_one()
    {
        // What the logo label shows on this screen against the part of the
        // plain picture it shows at 1x (rows 10 to 40, from the left),
        // scaled up: a logo slid down or cut, a lost underline or a patch
        // off the window's grid differ by far more than the finer pixels do.
        const qreal scale = asked_scale();
        auto *label = child<QLabel>(*window, "logoLabel");
        QCOMPARE(label->geometry(), QRect(160, 20, 181, 31));
        const QImage shown = window->grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage plain = QImage(QStringLiteral(":/image/logo"))
                                 .copy(0, logo_shown_from_row, 181, 31)
                                 .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        // The title strip's line lies over the label's last row.
        const auto above_the_line = [&](int y) { return y < int((31 - 1) * scale); };
        const qint64 compared = qint64(shown.width()) * int((31 - 1) * scale) * 4;
        const double mean = double(distance(shown, plain, above_the_line)) / double(compared);
        QVERIFY2(mean < logo_mean_limit, qPrintable(QStringLiteral("off by %1 a channel").arg(mean)));
        if (scale == 1)
            QCOMPARE(mean, 0.0);
    }

    void style_sheet_pictures_are_fine_enough_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("text_top");
        QTest::addColumn<int>("text_bottom");
        // UPDATE's text is left out of the comparison; the close button has none.
        QTest::newRow("UPDATE") << "pb_update"
                                << ":/image/pb_normal" << 6 << 32;
        QTest::newRow("close") << "pb_close"
                               << ":/image/close_normal" << 0 << 0;
    }

    void style_sheet_pictures_are_fine_enough()
    {
        // The style sheet picks the pictures itself; what it drew is compared
        // with the @2x twin and with the plain picture, drawn the same way.
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(int, text_top);
        QFETCH(int, text_bottom);
        const qreal scale = asked_scale();
        auto *widget = child<QPushButton>(*window, qPrintable(button));
        QVERIFY(widget);
        // The focus ring is drawn over the picture; only the picture is compared.
        window->setFocus();
        widget->clearFocus();
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage fine = drawn(load_scaled_pixmap(picture, scale), widget->size(), scale);
        const QImage plain = drawn(QPixmap(picture), widget->size(), scale);
        QCOMPARE(shown.size(), fine.size());
        const auto outside_text = [&](int y) { return y < text_top * scale || y >= text_bottom * scale; };
        const qint64 to_fine = distance(shown, fine, outside_text);
        const qint64 to_plain = distance(shown, plain, outside_text);
        if (scale > 1)
            QVERIFY2(
                to_fine < to_plain,
                qPrintable(
                    QStringLiteral("off the @2x picture by %1, off the plain one by %2").arg(to_fine).arg(to_plain)));
        QCOMPARE(to_fine, qint64(0));
    }
};

int main(int argc, char *argv[])
{
    // As the program's entry does.
    use_screen_scale();
    QApplication application(argc, argv);
    test_hidpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
