#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

class CodePage;

// One field of a table, as its descriptor gives it and checked against the record.
struct DbfField {
    std::string name;         // UTF-8
    char type = 'C';          // C, N, F, D, L, M, or any other letter (read as raw text)
    int width = 0;            // bytes in the record
    int decimals = 0;         // N and F only
    std::size_t offset = 0;   // from the start of the record, the deletion flag included
    std::string declaredType; // CHAR(50), NUMERIC(9,0), FLOAT(20,4), DATE, LOGICAL, MEMO, TEXT(n)
};

// What tells one state of a file from another: a file whose identity has not changed since it
// was read is not read again. The change time is there because a file rewritten in place can
// keep its size and have its modification time put back (restore tools, touch -r).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool exists = false;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

    // The identity of the file at `path` now (`exists` false when there is none).
    static FileIdentity of(const std::string& path);
};

// A snapshot of a dBase III/IV or FoxPro 2 table (and of its memo file), read into memory with
// read(), never mapped: first its header, checked against the file's size, then the records the
// header announces.
class DbfFile {
public:
    // Reads the table at `path`. `displayName` names it in messages. `defaultCodePage` is used when
    // the language-driver byte names no code page. Throws EDatabaseError (French) when the file
    // cannot be read or its header does not fit the file.
    static std::shared_ptr<const DbfFile> load(const std::string& path,
                                               const std::string& displayName, int defaultCodePage);

    const std::string& path() const { return m_path; }
    const std::string& displayName() const { return m_displayName; }
    const FileIdentity& identity() const { return m_identity; }
    const FileIdentity& memoIdentity() const { return m_memoIdentity; }
    const std::string& memoPath() const { return m_memoPath; }
    const std::vector<DbfField>& fields() const { return m_fields; }
    const CodePage& codePage() const { return *m_codePage; }
    std::uint8_t version() const { return static_cast<std::uint8_t>(m_bytes[0]); }

    // Records as the header counts them, deleted ones included.
    std::uint32_t recordCount() const { return m_recordCount; }
    std::size_t recordLength() const { return m_recordLength; }
    // The first byte of the first record; records follow each other without gaps.
    const char* records() const { return m_bytes.get() + m_headerLength; }
    const char* record(std::uint32_t index) const {
        return records() + std::size_t(index) * m_recordLength;
    }
    bool isDeleted(std::uint32_t index) const { return *record(index) == '*'; }

    // True when the memo file is no longer the one read: changed, gone, or appeared since.
    bool memoChanged() const;
    // True when the table or its memo file was modified so close to the moment it was read
    // that a later write in the same tick of the file system's clock would leave its identity
    // unchanged: such a snapshot is read again at its next use, until its files are older.
    bool mayHaveChangedUnseen() const;

    // The raw bytes of the memo that a memo field's bytes point to; empty when there is no memo
    // file or the block is not in it.
    std::string_view memo(std::string_view fieldBytes) const;

private:
    enum class MemoKind { None, Dbt, Fpt };
    DbfFile() = default;
    void read(int descriptor);
    // Checks the header against the file; `headerRead` bytes of its start are in memory.
    void checkHeader(std::size_t headerRead);
    void checkRecordsFit() const;
    void loadMemo();
    std::optional<std::string> findMemoFile(MemoKind& kind) const;

    std::string m_path;
    std::string m_displayName;
    FileIdentity m_identity;
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_headerLength = 0;
    std::size_t m_recordLength = 0;
    std::uint32_t m_recordCount = 0;
    std::vector<DbfField> m_fields;
    const CodePage* m_codePage = nullptr;
    int m_defaultCodePage = 1252;

    std::int64_t m_readAt = 0; // nanoseconds of the real-time clock, just before the read
    std::string m_memoPath;
    FileIdentity m_memoIdentity;
    std::unique_ptr<char[]> m_memoBytes;
    std::size_t m_memoSize = 0;
    MemoKind m_memoKind = MemoKind::None;
    bool m_hasMemoFields = false;
    std::size_t m_memoBlockSize = 512;
};

} // namespace dbase
