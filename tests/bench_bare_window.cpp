// The yardstick of the start-up benchmark: a bare frameless Qt window of the
// tool's size with one label, built the plain way, nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.resize(500, 250);
    QLabel label(QStringLiteral("VYRN 303 Optical Gaming Mouse"), &window);
    label.setGeometry(0, 85, 500, 40);
    label.setAlignment(Qt::AlignCenter);
    window.show();
    return application.exec();
}
