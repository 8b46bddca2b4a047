#pragma once

#include <QString>
#include <string_view>

// Replaces a file's bytes so that it is never seen half-written: the new bytes go to a copy beside
// it, named after it with ".en-cours-" and six letters or digits, which then takes its place in
// one step. A link is followed: the file it leads to is replaced. A copy left by a replacement
// that was killed before its last step goes with the next replacement of the same file.
class FileReplacement {
public:
    enum class Outcome {
        Replaced,
        FolderProtected, // no copy can be made beside the file
        WriteFailed,     // the copy could not be written or put in place
    };

    // The file keeps its permissions; when it fails, it is as it was.
    static Outcome replace(const QString& path, std::string_view bytes);
};
