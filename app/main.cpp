#include "single_instance.h"
#include "tools.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPixmap>
#include <QSharedMemory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QFile style_sheet(QStringLiteral(":/qss/qcef"));
    style_sheet.open(QIODevice::ReadOnly);
    application.setStyleSheet(QString::fromUtf8(style_sheet.readAll().constData()));
    style_sheet.close();

    // Outlives the window, so the claim ends only after the device library is unloaded.
    QSharedMemory guard;
    if (!claim_single_instance(guard))
        return 0;

    tools window;
    QPalette palette;
    const QPixmap background(QStringLiteral(":/image/bg"));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    window.setPalette(palette);
    window.show();
    return application.exec();
}
