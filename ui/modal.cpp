/*
 * Stands between callers and Qt's modal message box and file dialog: an installed hook answers in
 * the dialog's place, and setting an empty hook brings the real dialog back.
 */
#include "modal.h"

#include <QFileDialog>
#include <QMessageBox>

namespace modal {
namespace {
test_hook &hook()
{
    static test_hook installed;
    return installed;
}

file_hook &chooser()
{
    static file_hook installed;
    return installed;
}
} // namespace

void set_test_hook(test_hook h)
{
    hook() = std::move(h);
}

int exec(QMessageBox &box)
{
    if (hook())
        return hook()(box);
    return box.exec();
}

void set_file_hook(file_hook h)
{
    chooser() = std::move(h);
}

QString choose_file(QWidget *parent, const QString &title, const QString &folder, const QString &filter)
{
    // The hook gets neither parent nor filter.
    if (chooser())
        return chooser()(title, folder);
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

} // namespace modal
