// Masks what could tell whose mouse and computer a report or a log comes
// from: the identities stamped into mice, the device instance paths the
// library lists, and the account's home folder. A masked value keeps its
// shape (its length, its punctuation, which characters are digits and which
// letters of what case), the same value is masked the same everywhere, and
// different values stay different: a masked recording still replays.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class redactor {
public:
    // `identity_prefix`: the built-in start of every identity this tool
    // stamps ("KTL-VRN-"), kept; what follows it is the fresh, private part.
    explicit redactor(const QString &identity_prefix);

    // Finds the values to mask in a log, a records file or a report: device
    // texts and identities in the recording's lines, identities in the lines
    // for people and in records.
    void learn(const QByteArray &text);
    void learn_identity(const QString &identity);
    void learn_device_text(const QString &text);

    QByteArray apply(const QByteArray &text) const;
    QString apply(const QString &text) const { return QString::fromUtf8(apply(text.toUtf8())); }

private:
    QByteArray apply_to_recording_line(const QByteArray &line) const;
    QByteArray replace_identities(QByteArray bytes) const;

    QString prefix;
    // Longest first, so that no value is masked inside a longer one's place.
    QList<QPair<QByteArray, QByteArray>> device_texts;
    QList<QPair<QByteArray, QByteArray>> identities;
    QList<QPair<QByteArray, QByteArray>> folders;
    int device_texts_masked = 0;
};
