/*
 * Fixes both forms at construction, so a translator installed later changes nothing.
 */
#include "user_text.h"

#include <QCoreApplication>

user_text::user_text(const char *context, const char *source)
    : as_written(QString::fromUtf8(source)), in_language(QCoreApplication::translate(context, source))
{
}

user_text user_text::as_is(const QString &text)
{
    // Takes the private constructor, skipping translation.
    return user_text(text, text);
}
