#include "DbfTableWriter.h"

#include "CatalogueError.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

namespace {

// shapelib seeks before every record it writes; on a stdio stream each seek also flushes, so a
// large table would cost two system calls per record. These hooks seek only when the position
// really changes or the stream turns from reading to writing, and remember any I/O failure.
struct TrackedFile {
    std::FILE* file = nullptr;
    SAOffset position = 0;
    bool writing = false;
    bool* failed = nullptr;
};

thread_local bool* t_failureFlag = nullptr;

TrackedFile* tracked(SAFile file) {
    return reinterpret_cast<TrackedFile*>(file);
}

// A stdio stream needs a seek between reading and writing: made only when the direction changes.
void turnTo(TrackedFile* f, bool writing) {
    if (f->writing != writing && std::fseek(f->file, static_cast<long>(f->position), SEEK_SET) != 0)
        *f->failed = true;
    f->writing = writing;
}

SAFile openFile(const char* name, const char* access) {
    std::FILE* file = std::fopen(name, access);
    if (file == nullptr)
        return nullptr;
    auto* f = new TrackedFile{file, 0, false, t_failureFlag};
    return reinterpret_cast<SAFile>(f);
}

SAOffset readFile(void* data, SAOffset size, SAOffset count, SAFile file) {
    TrackedFile* f = tracked(file);
    turnTo(f, false);
    const std::size_t done = std::fread(data, size, count, f->file);
    f->position += done * size;
    return done;
}

SAOffset writeFile(void* data, SAOffset size, SAOffset count, SAFile file) {
    TrackedFile* f = tracked(file);
    turnTo(f, true);
    const std::size_t done = std::fwrite(data, size, count, f->file);
    if (done != count)
        *f->failed = true;
    f->position += done * size;
    return done;
}

SAOffset seekFile(SAFile file, SAOffset offset, int whence) {
    TrackedFile* f = tracked(file);
    if (whence == SEEK_SET && offset == f->position)
        return 0;
    if (std::fseek(f->file, static_cast<long>(offset), whence) != 0)
        return static_cast<SAOffset>(-1);
    f->position = static_cast<SAOffset>(std::ftell(f->file));
    return 0;
}

SAOffset tellFile(SAFile file) {
    return tracked(file)->position;
}

int flushFile(SAFile file) {
    TrackedFile* f = tracked(file);
    const int result = std::fflush(f->file);
    if (result != 0)
        *f->failed = true;
    return result;
}

int closeFile(SAFile file) {
    TrackedFile* f = tracked(file);
    const int result = std::fclose(f->file);
    if (result != 0)
        *f->failed = true;
    delete f;
    return result;
}

int removeFile(const char* name) {
    return std::remove(name);
}

// shapelib's own messages are English and go to stderr; ours say the same in French.
void ignoreError(const char*) {}

double toDouble(const char* text) {
    return std::strtod(text, nullptr);
}

SAHooks trackingHooks() {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = openFile;
    hooks.FRead = readFile;
    hooks.FWrite = writeFile;
    hooks.FSeek = seekFile;
    hooks.FTell = tellFile;
    hooks.FFlush = flushFile;
    hooks.FClose = closeFile;
    hooks.Remove = removeFile;
    hooks.Error = ignoreError;
    hooks.Atof = toDouble;
    return hooks;
}

} // namespace

DbfTableWriter::DbfTableWriter(const std::filesystem::path& path, const TableSpec& layout)
    : m_path(path), m_layout(layout) {
    SAHooks hooks = trackingHooks();
    t_failureFlag = &m_failed;
    // "LDID/87" puts 57h, Windows-1252, in the language-driver byte and writes no .cpg file.
    m_handle = DBFCreateLL(path.c_str(), "LDID/87", &hooks);
    t_failureFlag = nullptr;
    if (m_handle == nullptr)
        fail("création impossible");
    for (const FieldSpec& field : m_layout.fields) {
        const DBFFieldType type =
            field.type == 'N' ? (field.decimals == 0 ? FTInteger : FTDouble) : FTString;
        if (DBFAddField(m_handle, field.name.c_str(), type, field.width, field.decimals) < 0) {
            DBFClose(m_handle);
            m_handle = nullptr;
            fail("colonne " + field.name + " refusée");
        }
    }
    // The end-of-file mark is written once, at close: written after every record it would cost
    // a backward seek each time.
    DBFSetWriteEndOfFileChar(m_handle, 0);
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    DBFSetLastModifiedDate(m_handle, today.tm_year, today.tm_mon + 1, today.tm_mday);
}

DbfTableWriter::~DbfTableWriter() {
    if (m_handle != nullptr)
        DBFClose(m_handle);
}

void DbfTableWriter::append(const char* const* values) {
    const int record = m_records;
    for (std::size_t i = 0; i < m_layout.fields.size(); ++i) {
        const FieldSpec& field = m_layout.fields[i];
        const int column = static_cast<int>(i);
        const char* value = values[i];
        int written;
        if (field.type != 'N')
            written = DBFWriteStringAttribute(m_handle, record, column, value);
        else if (*value == '\0')
            written = DBFWriteNULLAttribute(m_handle, record, column);
        else
            written =
                DBFWriteDoubleAttribute(m_handle, record, column, std::strtod(value, nullptr));
        if (!written || m_failed)
            fail("écriture de l'enregistrement " + std::to_string(record + 1) + " impossible");
    }
    ++m_records;
}

void DbfTableWriter::close() {
    DBFSetWriteEndOfFileChar(m_handle, 1);
    const int recordLength = m_handle->nRecordLength;
    const int headerLength = m_handle->nHeaderLength;
    DBFClose(m_handle);
    m_handle = nullptr;
    if (m_failed)
        fail("écriture impossible (disque plein ?)");
    // A short file means the header or the last records never reached the disk.
    std::error_code error;
    const auto size = std::filesystem::file_size(m_path, error);
    const auto expected = static_cast<std::uintmax_t>(headerLength) +
                          static_cast<std::uintmax_t>(recordLength) * m_records;
    if (error || size < expected)
        fail("fichier incomplet après écriture");
}

void DbfTableWriter::fail(const std::string& what) const {
    throw CatalogueError(m_layout.fileName + " : " + what);
}
