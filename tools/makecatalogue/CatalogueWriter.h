#pragma once

#include <filesystem>
#include <string>

// Puts a catalogue's files into their folder all together or not at all: they are written in a
// hidden staging folder inside the output folder, then moved into place by commit().
class CatalogueWriter {
public:
    // Prepares the output folder, creating it (and its missing parents) when needed. Throws
    // CatalogueError when it cannot be made or is not a folder.
    explicit CatalogueWriter(const std::filesystem::path& outputDir);
    // Unless commit() ran: removes the staged files, and the folders this writer created.
    ~CatalogueWriter();
    CatalogueWriter(const CatalogueWriter&) = delete;
    CatalogueWriter& operator=(const CatalogueWriter&) = delete;

    // Where the file of that name is written until commit().
    std::filesystem::path staged(const std::string& fileName) const;
    // Moves every staged file into the output folder, replacing files of the same names.
    // Throws CatalogueError when a move fails.
    void commit();

private:
    std::filesystem::path m_outputDir;
    std::filesystem::path m_stagingDir;
    // The outermost folder this writer created, removed again on failure; empty if none.
    std::filesystem::path m_createdDir;
    bool m_committed = false;
};
