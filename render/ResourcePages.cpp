#include "render/ResourcePages.h"

#ifdef __linux__
#include <QDirIterator>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "logging/Logging.h"
#endif

namespace klotzfall::render {

#ifdef __linux__

namespace {

using Range = std::pair<std::uintptr_t, std::uintptr_t>;

// The whole pages inside the stored bytes of the pictures. Files of one resource lie one after
// the other with a few bytes of length between them, so neighbours join into one run; only pages
// with nothing but those read-only bytes are given, never a page that holds anything else.
std::vector<Range> picturePages()
{
    std::vector<Range> files;
    QDirIterator it(QStringLiteral(":/bitmaps"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QResource file(it.next());
        if (!file.isValid() || file.data() == nullptr || file.size() <= 0) continue;
        const auto start = reinterpret_cast<std::uintptr_t>(file.data());
        files.emplace_back(start, start + static_cast<std::uintptr_t>(file.size()));
    }
    std::ranges::sort(files);
    constexpr std::uintptr_t kJoinGap = 16;  // the length word rcc writes before each file, aligned
    std::vector<Range> runs;
    for (const Range& f : files) {
        if (!runs.empty() && f.first <= runs.back().second + kJoinGap)
            runs.back().second = std::max(runs.back().second, f.second);
        else
            runs.push_back(f);
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<Range> pages;
    for (const Range& r : runs) {
        const std::uintptr_t first = (r.first + page - 1) / page * page;
        const std::uintptr_t end = r.second / page * page;
        if (end > first) pages.emplace_back(first, end);
    }
    return pages;
}

}  // namespace

void releasePicturePages()
{
    static const std::vector<Range> pages = picturePages();
    for (const Range& r : pages) {
        // The pages are clean file-backed ones, so dropping them loses nothing but their residence.
        if (madvise(reinterpret_cast<void*>(r.first), r.second - r.first, MADV_DONTNEED) != 0) {
            qCWarning(logging::lcKlotzfall) << "render: the pictures' pages stay resident:" << strerror(errno);
            return;
        }
    }
}

#else

void releasePicturePages() {}

#endif

}  // namespace klotzfall::render
