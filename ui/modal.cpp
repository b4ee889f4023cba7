/*
 * One stored hook answers boxes in place of their own exec(); setting an empty function brings
 * exec() back.
 */
#include "modal.h"

#include <QMessageBox>

namespace modal {
namespace {
test_hook &hook()
{
    static test_hook installed;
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

} // namespace modal
