/*
 * Builds the real updater window without a device library or an update image and checks what the
 * user would see and touch: geometry, fonts, style sheet colours, messages, and the frameless
 * border's hit test. The style sheet and the fonts are installed once for the whole run, and most
 * tests then get a fresh window from one helper. That helper also installs a message box hook,
 * which records the box raised during construction and answers it, so no test blocks on a dialog.
 * The hit-test rows are the exception and share one window, which has to be gone before other
 * tests look at the visible top-level windows. Tests of closing run the application's event loop
 * and expect the window to end it.
 */
#include "devices_handler.h"
#include "modal.h"
#include "test_support.h"
#include "tools.h"
#include "window_chrome.h"
#include "window_fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {
// What the hook saw of the last message box. window_visible starts as true, so a check that it is
// false can pass only if the hook really ran.
struct shown_box {
    QString title;
    QString text;
    QString button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool window_visible = true;
    int count = 0;
};
} // namespace

class test_window : public QObject {
    Q_OBJECT

    shown_box box;
    // The hit-test rows share one window; no other test may see it.
    std::unique_ptr<tools> hit_test_window;

    // Returns a shown window whose image path does not exist. The hook stays installed after the
    // return and writes to `box`, so boxes raised later by the same window are recorded as well.
    std::unique_ptr<tools> make_window()
    {
        // Starts the record afresh, so count covers the boxes of this window only.
        box = shown_box();
        modal::set_test_hook([this](QMessageBox &b) {
            ++box.count;
            box.title = b.windowTitle();
            box.text = b.text();
            box.icon = b.icon();
            // A box without an Ok button leaves the text empty instead of following a null
            // pointer.
            box.button = b.button(QMessageBox::Ok) ? b.button(QMessageBox::Ok)->text() : QString();
            // The box comes while the window is built, before anything is shown.
            const auto tops = QApplication::topLevelWidgets();
            // Looks at every tools window of the application, not just the new one. A window left
            // visible by an earlier test would make this true, which is why init() drops the
            // shared one.
            box.window_visible = std::any_of(tops.begin(), tops.end(),
                                             [](QWidget *w) { return qobject_cast<tools *>(w) && w->isVisible(); });
            return int(QMessageBox::Ok);
        });
        auto window = std::make_unique<tools>(nullptr, QStringLiteral("/nonexistent/update.bin"));
        QPalette palette;
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(QPixmap(QStringLiteral(":/image/bg"))));
        window->setPalette(palette);
        window->show();
        // Only a warning, because QVERIFY returns without a value and cannot be used in a function
        // that returns a window.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        return window;
    }

private slots:
    void initTestCase()
    {
        // Comes before the first window is built, so that each one finds the faces and the style
        // sheet in place.
        QVERIFY(window_fonts::install());
        QFile qss(QStringLiteral(":/qss/qcef"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        // Passing the bare pointer makes fromUtf8 stop at the first zero byte.
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll().constData()));
    }

    void init()
    {
        // QtTest calls init() before each row, so the shared window survives from one hit_test row
        // to the next and is destroyed as soon as another test begins.
        if (qstrcmp(QTest::currentTestFunction(), "hit_test") != 0)
            hit_test_window.reset();
    }

    void window_properties()
    {
        auto w = make_window();
        QCOMPARE(w->objectName(), QStringLiteral("toolsClass"));
        QCOMPARE(w->windowTitle(), QStringLiteral("tools"));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Size, minimum and maximum are all the same, so the user cannot resize the window even
        // though the hit test has codes for its borders.
        QCOMPARE(w->size(), QSize(500, 250));
        QCOMPARE(w->minimumSize(), QSize(500, 250));
        QCOMPARE(w->maximumSize(), QSize(500, 250));
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->font().weight(), int(QFont::Bold));

        auto *vyrn = child<QLabel>(*w, "vyrnText");
        QCOMPARE(vyrn->text(), QStringLiteral("VYRN 303 Optical Gaming Mouse"));
        QCOMPARE(vyrn->textFormat(), Qt::PlainText);
        QCOMPARE(child<QPushButton>(*w, "pb_update")->text(), QStringLiteral("UPDATE"));
        QCOMPARE(child<QPushButton>(*w, "pb_update")->autoRepeatDelay(), 300);
        QVERIFY(!child<QPushButton>(*w, "pb_update")->autoRepeat());
        QVERIFY(child<QLabel>(*w, "updateSoftText")->text().contains(QStringLiteral("SOFTWARE </span>")));
        // The title strip lies above the logo, so a press on the logo reaches the strip.
        QCOMPARE(w->childAt(200, 35), child<QFrame>(*w, "frame_t"));
        // The button's own position is relative to the strip, so layout() converts positions to
        // window coordinates before comparing them.
        QCOMPARE(child<QPushButton>(*w, "pb_close")->parentWidget(), child<QFrame>(*w, "frame_t"));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixel_size");
        QTest::addColumn<int>("alignment");

        // In the rows below, an empty family or a -1 means the value is not checked. Widgets that
        // are not labels need -1 for the alignment, because layout() casts to QLabel before it
        // reads one.
        const int centre = int(Qt::AlignCenter);
        const int plain = int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("frame_t") << "frame_t" << QRect(0, 0, 501, 51) << "" << -1 << -1;
        QTest::newRow("pb_close") << "pb_close" << QRect(430, 20, 46, 18) << "" << -1 << -1;
        QTest::newRow("logoLabel") << "logoLabel" << QRect(160, 20, 181, 31) << "" << -1 << plain;
        QTest::newRow("updateSoftText") << "updateSoftText" << QRect(0, 55, 500, 23) << "Arial" << -1 << centre;
        QTest::newRow("vyrnText") << "vyrnText" << QRect(0, 85, 500, 40) << "arial" << 17 << centre;
        QTest::newRow("lb_fversion") << "lb_fversion" << QRect(0, 120, 500, 31) << "" << 24 << centre;
        QTest::newRow("pb_update") << "pb_update" << QRect(175, 160, 160, 38) << "Arial" << 20 << -1;
        QTest::newRow("lb_progress") << "lb_progress" << QRect(0, 210, 500, 21) << "arial" << 12 << centre;
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(int, pixel_size);
        QFETCH(int, alignment);

        auto w = make_window();
        QWidget *widget = w->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->mapTo(w.get(), QPoint(0, 0)), geometry.topLeft());
        QCOMPARE(widget->size(), geometry.size());
        const QFont font = widget->font();
        QVERIFY2(font.bold(), "every widget keeps the window's bold weight");
        // QFont::family() gives the name that was asked for, not the face that is drawn, so the
        // "Arial" and "arial" of the rows are compared as spelled. QFontInfo below tells what is
        // really used.
        if (!family.isEmpty())
            QCOMPARE(font.family(), family);
        // Whatever the form names, on a system without it (this test's has no
        // face of Arial's metrics) the text is drawn in the built-in face.
        QCOMPARE(QFontInfo(font).family(), window_fonts::family());
        if (pixel_size > 0)
            QCOMPARE(font.pixelSize(), pixel_size);
        // A size in points grows with the screen's font setting inside a
        // window that does not.
        if (widget->testAttribute(Qt::WA_SetFont))
            QCOMPARE(font.pointSize(), -1);
        // Rich text can carry a font size in its own markup, which the widget's font would not
        // show.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QVERIFY2(!label->text().contains(QLatin1String("pt;")), qPrintable(label->text()));
        if (alignment >= 0)
            QCOMPARE(int(qobject_cast<QLabel *>(widget)->alignment()), alignment);
    }

    void built_in_faces_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }

    // Both weights the window uses are built in, and what takes the
    // application's font (message boxes, menus, tips) draws in them too.
    void built_in_faces()
    {
        QFETCH(bool, bold);
        QFont font = QApplication::font();
        font.setBold(bold);
        const QFontInfo shown(font);
        QCOMPARE(shown.family(), window_fonts::family());
        QCOMPARE(shown.bold(), bold);
        QVERIFY(QFontDatabase().styles(window_fonts::family()).contains(bold ? "Bold" : "Regular"));
        // The box is only constructed, never shown; that is enough for it to take the
        // application's font.
        const QMessageBox message_box;
        QCOMPARE(QFontInfo(message_box.font()).family(), window_fonts::family());
    }

    // What taskbars and window switchers show, and where the keyboard starts:
    // on UPDATE, so that Space does not close the window. The icon comes
    // once the window has painted.
    void window_shows_the_product()
    {
        auto w = make_window();
        QVERIFY(w->windowHandle());
        // The native window's title differs from windowTitle(), which stays "tools" as
        // window_properties() checks.
        QCOMPARE(w->windowHandle()->title(), QStringLiteral("VYRN 303 Firmware Updater"));
        QCOMPARE(w->focusWidget(), child<QPushButton>(*w, "pb_update"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Polls while events are processed, because the icon is not there yet when the window has
        // just been exposed.
        QTRY_VERIFY(!w->windowHandle()->icon().isNull());
        QCOMPARE(w->windowHandle()->icon().availableSizes(), QList<QSize>{QSize(263, 263)});
    }

    void settings_read_through_byte_order_mark()
    {
        auto w = make_window();
        QCOMPARE(w->device_id_prefix(), QStringLiteral("KTL-VRN-"));
        QCOMPARE(w->firmware_version(), QStringLiteral("KTL-VRN-V1.0.0.0"));
    }

    void style_sheet_dresses_widgets()
    {
        auto w = make_window();
        auto *update = child<QPushButton>(*w, "pb_update");
        // A point six pixels in from the button's left edge at half its height, away from the
        // centred text: 160 + 38 / 2 gives row 179 of the window.
        const QPoint probe = update->pos() + QPoint(6, update->height() / 2);

        const QImage normal = w->grab().toImage();
        update->setEnabled(false);
        const QImage disabled = w->grab().toImage();

        const QImage pictures[] = {QImage(QStringLiteral(":/image/pb_normal")),
                                   QImage(QStringLiteral(":/image/pb_disabled"))};
        // The same point in the picture's own coordinates, (6, 19). Comparing the two directly
        // works only while the picture is drawn unscaled from the button's corner.
        const QPoint in_picture = probe - update->pos();
        QCOMPARE(normal.pixelColor(probe), pictures[0].pixelColor(in_picture));
        QCOMPARE(disabled.pixelColor(probe), pictures[1].pixelColor(in_picture));
        // If both pictures had the same colour at this point, the two comparisons above could not
        // tell the states apart.
        QVERIFY(normal.pixelColor(probe) != disabled.pixelColor(probe));

        // The version label's grey comes from the style sheet alone.
        auto *version = child<QLabel>(*w, "lb_fversion");
        // Without an image the label is empty, so it needs some text before a text colour can be
        // found.
        version->setText(QStringLiteral("Ver1.02"));
        const QImage label = version->grab().toImage();
        bool grey = false;
        // One pixel of the exact colour is enough. Smoothed edges blend with the background, so
        // only the inside of a stroke can match.
        for (int y = 0; y < label.height() && !grey; ++y)
            for (int x = 0; x < label.width() && !grey; ++x)
                grey = label.pixelColor(x, y) == QColor(0x96, 0x96, 0x96);
        QVERIFY2(grey, "no #969696 text pixel in the version label");

        // The button text is the style sheet's blue, not the form's palette;
        // disabled, it is not: the disabled picture alone looks pressed.
        const auto has_blue = [update] {
            const QImage text = update->grab().toImage();
            for (int y = 0; y < text.height(); ++y)
                for (int x = 0; x < text.width(); ++x)
                    if (text.pixelColor(x, y) == QColor(0x1E, 0x90, 0xFF))
                        return true;
            return false;
        };
        // The button is still disabled from the picture test above, so this check has to come
        // before setEnabled(true).
        QVERIFY2(!has_blue(), "the disabled UPDATE button keeps the blue text");
        update->setEnabled(true);
        QVERIFY2(has_blue(), "no #1E90FF text pixel on the UPDATE button");
    }

    void missing_library_is_reported_while_building()
    {
        auto w = make_window();
        // Exactly one box: a missing library must not be reported again while the same window is
        // being built.
        QCOMPARE(box.count, 1);
        QCOMPARE(box.title, QStringLiteral("错误"));
        // The box names the file that is actually missing.
#if defined(Q_OS_WIN)
        QCOMPARE(box.text, QStringLiteral("缺少libdc.dll，程序无法正常使用"));
#else
        QCOMPARE(box.text, QStringLiteral("缺少libdc.so，程序无法正常使用"));
#endif
        QCOMPARE(box.button, QStringLiteral("确 定"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(!box.window_visible);
        // The handler exists even though no library was bound, so code that uses it has to ask
        // is_bound() and not just test the pointer.
        QVERIFY(w->device_handler());
        QVERIFY(!w->device_handler()->is_bound());
        QVERIFY(w->isVisible());
    }

    void hit_test_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<int>("expected");

        // With a border of 5 in a window 500 wide, columns 1 to 4 are the left zone and 496 starts
        // the right one. Column 0 and row 0 belong to no zone, so even the origin is caption. A
        // corner needs both coordinates inside a zone, as (2, 2) has.
        QTest::newRow("strip") << QPoint(250, 30) << false << int(chrome::caption);
        QTest::newRow("logo") << QPoint(200, 35) << false << int(chrome::caption);
        QTest::newRow("top-left") << QPoint(2, 2) << false << int(chrome::top_left);
        QTest::newRow("top-right") << QPoint(497, 2) << false << int(chrome::top_right);
        QTest::newRow("left") << QPoint(2, 30) << false << int(chrome::left);
        QTest::newRow("right") << QPoint(497, 30) << false << int(chrome::right);
        QTest::newRow("top") << QPoint(250, 2) << false << int(chrome::top);
        QTest::newRow("origin is caption") << QPoint(0, 0) << false << int(chrome::caption);
        QTest::newRow("column 0") << QPoint(0, 30) << false << int(chrome::caption);
        QTest::newRow("row 0") << QPoint(250, 0) << false << int(chrome::caption);
        QTest::newRow("zone end x=4") << QPoint(4, 30) << false << int(chrome::left);
        QTest::newRow("past zone x=5") << QPoint(5, 30) << false << int(chrome::caption);
        QTest::newRow("right zone start x=496") << QPoint(496, 30) << false << int(chrome::right);
        QTest::newRow("before right zone x=495") << QPoint(495, 30) << false << int(chrome::caption);
        // The button covers the strip here, so childAt() does not return the strip and the point
        // is left unanswered; the button then gets its clicks.
        QTest::newRow("close button") << QPoint(450, 28) << false << int(chrome::not_answered);
        QTest::newRow("below strip") << QPoint(250, 100) << false << int(chrome::not_answered);
        // A maximised window has no border zones: a corner on the strip is plain caption, and off
        // the strip nothing changes.
        QTest::newRow("maximised corner") << QPoint(2, 2) << true << int(chrome::caption);
        QTest::newRow("maximised side") << QPoint(497, 30) << true << int(chrome::caption);
        QTest::newRow("maximised off strip") << QPoint(250, 100) << true << int(chrome::not_answered);
    }

    void hit_test()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, maximised);
        QFETCH(int, expected);

        // Built by the first row that needs it and kept for the following ones, since a hit test
        // does not change the window.
        if (!hit_test_window)
            hit_test_window = make_window();
        const tools &w = *hit_test_window;
        // Whether the strip is hit comes from the real widget stacking, so these rows also depend
        // on the form's geometry and not on the arithmetic alone.
        const bool on_frame = w.childAt(point) == child<QFrame>(w, "frame_t");
        QCOMPARE(int(chrome::hit_test(point, w.size(), 5, on_frame, maximised)), expected);
    }

    void hit_test_bottom_zones()
    {
        // The strip never reaches the bottom border, but the codes are there
        // for a window whose strip would.
        const QSize size(500, 250);
        // on_frame is passed as true by hand. Row 247 is 3 above the height of 250 and so inside
        // the zone of 5, while row 250 equals the height and falls outside it.
        QCOMPARE(chrome::hit_test(QPoint(250, 247), size, 5, true, false), chrome::bottom);
        QCOMPARE(chrome::hit_test(QPoint(2, 247), size, 5, true, false), chrome::bottom_left);
        QCOMPARE(chrome::hit_test(QPoint(497, 247), size, 5, true, false), chrome::bottom_right);
        QCOMPARE(chrome::hit_test(QPoint(250, 250), size, 5, true, false), chrome::caption);
    }

    void hit_test_on_scaled_screen_data()
    {
        // Windows hands the hit test physical pixels; the zones are in the
        // window's own units, so a scaled screen converts first.
        QTest::addColumn<QPoint>("physical");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("expected");
        QTest::newRow("1: top-left") << QPoint(2, 2) << 1.0 << int(chrome::top_left);
        QTest::newRow("2: top-right") << QPoint(994, 4) << 2.0 << int(chrome::top_right);
        QTest::newRow("2: strip") << QPoint(500, 60) << 2.0 << int(chrome::caption);
        // The conversion has to round down: 9 / 2 is 4.5, which must become 4 to stay in the left
        // zone, whereas rounding to nearest would give 5 and caption. In the same way 7 / 1.5
        // becomes 4, and 8 / 1.5 becomes 5, the first column past the zone.
        QTest::newRow("2: last left pixel") << QPoint(9, 60) << 2.0 << int(chrome::left);
        QTest::newRow("2: first strip pixel") << QPoint(10, 60) << 2.0 << int(chrome::caption);
        QTest::newRow("2: right zone") << QPoint(993, 60) << 2.0 << int(chrome::right);
        QTest::newRow("1.5: left") << QPoint(7, 45) << 1.5 << int(chrome::left);
        QTest::newRow("1.5: past the left zone") << QPoint(8, 45) << 1.5 << int(chrome::caption);
        QTest::newRow("1.5: top-right") << QPoint(746, 3) << 1.5 << int(chrome::top_right);
        QTest::newRow("1.5: top") << QPoint(375, 6) << 1.5 << int(chrome::top);
    }

    void hit_test_on_scaled_screen()
    {
        QFETCH(QPoint, physical);
        QFETCH(double, ratio);
        QFETCH(int, expected);
        const QPoint at = chrome::from_physical(physical, ratio);
        QCOMPARE(int(chrome::hit_test(at, QSize(500, 250), 5, true, false)), expected);
    }

    void close_slot_deletes_handler_once_and_ends_loop()
    {
        auto w = make_window();
        // QPointer becomes null by itself when the object is deleted, so it can be checked after
        // the close without touching freed memory.
        QPointer<devices_handler> handler = w->device_handler();
        QSignalSpy destroyed(handler.data(), &QObject::destroyed);
        // Queued so that it runs inside exec(); a request to quit made before the loop starts
        // would be lost. The slot is called twice to show that a second close finds the handler
        // already gone and does not delete it again.
        QTimer::singleShot(0, w.get(), [&w] {
            QMetaObject::invokeMethod(w.get(), "on_pb_close_clicked");
            QMetaObject::invokeMethod(w.get(), "on_pb_close_clicked");
        });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(!handler);
        QVERIFY(!w->device_handler());
        // Destroying the window must not delete it again.
        w.reset();
        QCOMPARE(destroyed.count(), 1);
    }

    void close_button_is_connected()
    {
        auto w = make_window();
        // Goes through the button itself, where the test above calls the slot by name, so only
        // this one notices a lost connection.
        QTimer::singleShot(0, w.get(), [&w] { child<QPushButton>(*w, "pb_close")->click(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!w->device_handler());
    }

    void maximise_and_minimise_slots()
    {
        auto w = make_window();
        // invokeMethod returns false when no such slot exists, so each check also proves that the
        // slot can be found by name. Two calls in a row must leave the window unmaximised.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "on_pb_maxsize_clicked"));
        QVERIFY(QMetaObject::invokeMethod(w.get(), "on_pb_maxsize_clicked"));
        QVERIFY(!w->isMaximized());
        QVERIFY(QMetaObject::invokeMethod(w.get(), "on_pb_minisize_clicked"));
        QVERIFY(QMetaObject::invokeMethod(w.get(), "on_valueChanged", Q_ARG(int, 7)));
        // The slot order is part of the class's meta-object interface.
        const QMetaObject *meta = w->metaObject();
        // Indexes count from the class's own first method, and moc lists signals before slots. A
        // signal added to the class, or a slot declared ahead of these, shifts them all and fails
        // the comparison.
        const char *names[] = {"on_pb_close_clicked()", "on_pb_maxsize_clicked()", "on_pb_minisize_clicked()",
                               "on_pb_update_clicked()", "on_valueChanged(int)"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(meta->method(meta->methodOffset() + i).methodSignature(), QByteArray(names[i]));
    }

    void missing_image_is_reported_on_the_status_line()
    {
        auto w = make_window();
        auto *status = child<QLabel>(*w, "lb_progress");
        // The message is there as soon as the window is built, with no click on UPDATE.
        QCOMPARE(status->text(), QStringLiteral("Not find update.bin!"));
        QCOMPARE(child<QLabel>(*w, "lb_fversion")->text(), QString());
        // As firmly as a chosen file that is missing: in the failure colour.
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(test_window)
#include "test_window.moc"
