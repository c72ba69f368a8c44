/*
 * Searches the level's folder for entries whose names start with the level's name plus
 * ".unsaved-". Among those that are plain files, it returns the path of the one modified most
 * recently.
 */
#include "KeptCopy.h"

#include "NameLimit.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

std::string KeptCopy::newestOf(const std::string& levelPath) {
    const std::string folder = NameLimit::folderOf(levelPath);
    const std::string prefix = NameLimit::nameOf(levelPath) + ".unsaved-";
    // The unique_ptr closes the directory on every return.
    std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return "";
    std::string newest;
    struct timespec newestTime = {0, 0};
    while (const dirent* entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // When the level path has no folder, the result is a bare name, relative in the same way
        // as the level path.
        const std::string path = levelPath.find('/') == std::string::npos ? name : folder + "/" + name;
        struct stat info;
        // Only a plain file is offered; a link or a folder of that name is no one's kept work.
        if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const struct timespec time = info.st_mtim;
        // Seconds are compared before nanoseconds; on an exact tie, the copy read first is kept.
        if (newest.empty() || time.tv_sec > newestTime.tv_sec ||
            (time.tv_sec == newestTime.tv_sec && time.tv_nsec > newestTime.tv_nsec)) {
            newest = path;
            newestTime = time;
        }
    }
    return newest;
}
