/*
 * Keeps a Qt setting in the process environment between the two calls.
 */
#include "gl_probe.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
const char gl_integration_variable[] = "QT_XCB_GL_INTEGRATION";
} // namespace

bool skip_gl_probe()
{
    // A variable set but empty counts too.
    if (qEnvironmentVariableIsSet(gl_integration_variable))
        return false;
    return qputenv(gl_integration_variable, QByteArrayLiteral("none"));
}

void restore_gl_probe()
{
    // Unconditional: after a false return it would erase the user's own value.
    qunsetenv(gl_integration_variable);
}
