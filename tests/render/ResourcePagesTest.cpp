#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>

#include "render/ResourcePages.h"

using namespace klotzfall::render;

namespace {

#ifdef __linux__

// The resident kB of this process's mapping that holds address, from /proc/self/smaps; -1 when none.
qint64 residentKbOfMapping(const void* address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (QByteArray line = smaps.readLine(); !line.isEmpty(); line = smaps.readLine()) {
        // A mapping's line begins with its range in lower-case hex; its figures follow as "Name: value".
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        const char lead = line.at(0);
        if (((lead >= '0' && lead <= '9') || (lead >= 'a' && lead <= 'f')) && dash > 0 && space > dash) {
            bool firstOk = false;
            bool endOk = false;
            const auto first = line.left(dash).toULongLong(&firstOk, 16);
            const auto end = line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16);
            inside = firstOk && endOk && at >= first && at < end;
        } else if (inside && line.startsWith("Rss:")) {
            return line.mid(4).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

// The largest picture compiled in: its pages are the most a release can be seen to give back.
QString largestPicture()
{
    QString largest;
    qint64 size = 0;
    QDirIterator it(QStringLiteral(":/bitmaps"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (const QResource r(path); r.size() > size) {
            size = r.size();
            largest = path;
        }
    }
    return largest;
}

TEST(ResourcePagesTest, ReleasedPicturePagesLeaveTheProcessAndReadBackTheSame)
{
    const QString path = largestPicture();
    ASSERT_FALSE(path.isEmpty());
    const QResource file(path);
    ASSERT_GT(file.size(), 64 * 1024) << "too small a picture to see its pages go";
    const QImage decoded(path);
    ASSERT_FALSE(decoded.isNull());

    const qint64 held = residentKbOfMapping(file.data());
    ASSERT_GT(held, 0);
    releasePicturePages();
    const qint64 left = residentKbOfMapping(file.data());
    // Every whole page of the file goes; two pages at its ends may hold other bytes.
    EXPECT_GE((held - left) * 1024, file.size() - 2 * 4096) << "held " << held << " kB, left " << left << " kB";

    EXPECT_EQ(QImage(path), decoded);
}

#endif

}  // namespace
