// Runs modal message boxes. Tests install a hook that answers the box
// without entering its event loop, so nothing blocks on the offscreen platform.
#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace modal {

using test_hook = std::function<int(QMessageBox &)>;

void set_test_hook(test_hook hook);
int exec(QMessageBox &box);

// The file a person picks to open (empty: none); tests answer instead.
using file_hook = std::function<QString(const QString &title, const QString &folder)>;
void set_file_hook(file_hook hook);
QString choose_file(QWidget *parent, const QString &title, const QString &folder, const QString &filter);

} // namespace modal
