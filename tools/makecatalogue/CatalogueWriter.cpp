/*
 * Stages files in a mkdtemp folder under the output folder, so that commit() can place each one
 * with a rename. The constructor has to succeed before staged() gives a usable path, and commit()
 * comes after the staged files are closed. Removing the staging folder falls to the destructor.
 */
#include "CatalogueWriter.h"

#include "CatalogueError.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

CatalogueWriter::CatalogueWriter(const fs::path& outputDir) : m_outputDir(outputDir) {
    std::error_code error;
    if (fs::exists(m_outputDir, error)) {
        if (!fs::is_directory(m_outputDir, error))
            throw CatalogueError(m_outputDir.string() + " n'est pas un dossier");
    } else {
        fs::path outermost = fs::absolute(m_outputDir, error);
        // Climbs to the highest folder still missing, which can no longer be told once
        // create_directories has run: for /data/a/b with only /data present, it stops at /data/a.
        while (outermost.has_parent_path() && outermost.parent_path() != outermost &&
               !fs::exists(outermost.parent_path(), error))
            outermost = outermost.parent_path();
        if (!fs::create_directories(m_outputDir, error) || error)
            throw CatalogueError("création du dossier " + m_outputDir.string() + " impossible");
        m_createdDir = outermost;
    }
    std::string pattern = (m_outputDir / ".makecatalogue-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        // The destructor does not run when the constructor throws, so the new folders are removed
        // here.
        if (!m_createdDir.empty())
            fs::remove_all(m_createdDir, error);
        throw CatalogueError("écriture impossible dans le dossier " + m_outputDir.string());
    }
    m_stagingDir = pattern;
}

CatalogueWriter::~CatalogueWriter() {
    std::error_code error;
    fs::remove_all(m_stagingDir, error);
    if (!m_committed && !m_createdDir.empty())
        fs::remove_all(m_createdDir, error);
}

fs::path CatalogueWriter::staged(const std::string& fileName) const {
    return m_stagingDir / fileName;
}

void CatalogueWriter::commit() {
    std::error_code error;
    // Names are collected first: whether an iteration notices files renamed out of its folder
    // meanwhile is unspecified.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_stagingDir, error))
        files.push_back(entry.path());
    if (error)
        throw CatalogueError("lecture du dossier " + m_stagingDir.string() + " impossible");
    for (const fs::path& file : files) {
        fs::rename(file, m_outputDir / file.filename(), error);
        if (error)
            throw CatalogueError("mise en place de " + (m_outputDir / file.filename()).string() +
                                 " impossible");
    }
    m_committed = true;
}
