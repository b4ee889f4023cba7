// A text for people in two forms: as written in the source, for logs, JSON
// and support, and in the user's language, for the window and the command
// line's human output. Both forms take the same arguments, so a translation
// may put them in another order (%1, %2, …).
#pragma once

#include <QMetaType>
#include <QString>

#include <type_traits>
#include <utility>

class user_text {
public:
    user_text() = default;
    // `source` is marked where it is written, QT_TRANSLATE_NOOP(context, …),
    // so that lupdate finds it.
    user_text(const char *context, const char *source);
    // Names, paths and the like: the same in both forms.
    static user_text as_is(const QString &text);
    // A text translated elsewhere (a status text through shown_status).
    static user_text both(const QString &written, const QString &shown) { return user_text(written, shown); }

    const QString &written() const { return as_written; }
    const QString &shown() const { return in_language; }
    bool isEmpty() const { return as_written.isEmpty(); }

    // Each argument fills both forms: a QString or a number as it stands, a
    // user_text with its own form. All at once, so that an argument's "%2"
    // is never taken for a place of the next one.
    template <typename... A> user_text arg(const A &...arguments) const
    {
        return user_text(fill(as_written, written_of(arguments)...), fill(in_language, shown_of(arguments)...));
    }

private:
    user_text(QString written, QString shown) : as_written(std::move(written)), in_language(std::move(shown)) {}

    static QString fill(const QString &pattern, const QString &a) { return pattern.arg(a); }
    template <typename... R> static QString fill(const QString &pattern, const QString &a, const R &...rest)
    {
        return pattern.arg(a, rest...);
    }

    static const QString &written_of(const user_text &t) { return t.as_written; }
    static const QString &shown_of(const user_text &t) { return t.in_language; }
    static const QString &written_of(const QString &s) { return s; }
    static const QString &shown_of(const QString &s) { return s; }
    template <typename N, typename = std::enable_if_t<std::is_arithmetic<N>::value>> static QString written_of(N n)
    {
        return QString::number(n);
    }
    template <typename N, typename = std::enable_if_t<std::is_arithmetic<N>::value>> static QString shown_of(N n)
    {
        return QString::number(n);
    }

    QString as_written;
    QString in_language;
};

Q_DECLARE_METATYPE(user_text)
