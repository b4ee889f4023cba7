#include "image_digest.h"

#include "firmware_image.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace image_digest {
namespace {
QString compared(const QString &path, const QString &actual, const QString &expected)
{
    if (actual.compare(expected, Qt::CaseInsensitive) == 0)
        return QString();
    return QCoreApplication::translate("cli", "image %1 refused: its SHA-256 is %2, not the expected %3")
        .arg(path, actual, expected.toLower());
}
} // namespace

bool is_sha256_text(const QString &text)
{
    static const QRegularExpression sha256_text(QStringLiteral("\\A[0-9A-Fa-f]{64}\\z"));
    return sha256_text.match(text).hasMatch();
}

QString sha256_mismatch(const QString &path, const QString &expected)
{
    // A FIFO or a device would block the read.
    if (!QFileInfo(path).isFile())
        return QString();
    // The size first: hashing a huge file would hold up the run (and any
    // stop request) for nothing, since no image is that long.
    if (QFileInfo(path).size() > image::size)
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most one byte past an image: a file that grew since is refused as too long.
    const QByteArray bytes = file.read(image::size + 1);
    if (file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("cli", "image %1 refused: it could not be read to check its SHA-256 (%2)")
            .arg(path, file.errorString());
    if (bytes.size() > image::size)
        return QString();
    return compared(path, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()),
                    expected);
}

QString sha256_mismatch(const QString &path, const QString &actual, const QString &expected)
{
    return compared(path, actual, expected);
}

} // namespace image_digest
