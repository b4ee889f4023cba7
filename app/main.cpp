#include "tools.h"
#include "update_session.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QFile style_sheet(QStringLiteral(":/qss/qcef"));
    style_sheet.open(QIODevice::ReadOnly);
    application.setStyleSheet(QString::fromUtf8(style_sheet.readAll().constData()));
    style_sheet.close();

    // Outlives the window, so the claim ends only after the device library is unloaded.
    update_session session;
    QString why;
    switch (session.claim_instance(&why)) {
    case instance_claim::claimed:
        break;
    case instance_claim::other_copy_running:
        return 0;
    case instance_claim::failed:
        std::fprintf(stderr, "vyrn-updater: cannot make sure only one copy runs: %s\n", qPrintable(why));
        return 1;
    }

    tools window(nullptr, QString(), &session);
    QPalette palette;
    const QPixmap background(QStringLiteral(":/image/bg"));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    window.setPalette(palette);
    // An image opened with the tool (a file manager, the desktop entry's %f);
    // QApplication has taken its own options out already.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        window.open_image(arguments.at(1));
    window.show();
    return application.exec();
}
