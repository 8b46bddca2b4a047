/*
 * Loads a dBase table and its memo file into memory as one snapshot, then answers memo lookups and
 * staleness checks from it. load opens the table, keeps the identity of the opened descriptor,
 * then runs read and loadMemo in that order. read fetches the start of the file, lets checkHeader
 * set the lengths, code page and fields, and fetches the records only once they are known to fit.
 * loadMemo relies on those fields and on the version byte. A fault in the table throws
 * EDatabaseError, whereas a memo file that cannot be read counts as absent.
 */
#include "dbase/DbfFile.h"

#include "dbase/CodePage.h"
#include "dbase/EngineMessage.h"
#include "dbase/FileLookup.h"
#include "dbase/RangeReader.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>

namespace dbase {

namespace {

constexpr std::size_t HeaderSize = 32;
constexpr std::size_t DescriptorSize = 32;
// dBase allows 255 fields at most; past this many descriptors the list is not a list.
constexpr std::size_t MaxFields = 1024;
// The bytes that the header's check may read: the header and the longest list of descriptors.
constexpr std::size_t LongestHeaderCheck = HeaderSize + (MaxFields + 1) * DescriptorSize + 1;
// Beyond this a table is not a dBase table (its own limit is 2 GB); refusing keeps the snapshot's
// allocation bounded by something sane.
constexpr std::uint64_t MaxFileSize = std::uint64_t(4) << 30;

// Each byte goes through uint8_t because char may be signed, and a byte of 80h or more would then
// extend its sign over the result. The bytes 41h 01h give 0141h, or 321.
std::uint16_t le16(const char* at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(at[0]) |
                                      static_cast<std::uint8_t>(at[1]) << 8);
}

std::uint32_t le32(const char* at) {
    return std::uint32_t(le16(at)) | std::uint32_t(le16(at + 2)) << 16;
}

std::uint32_t be32(const char* at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(at[i]);
    return value;
}

std::string hexByte(std::uint8_t byte) {
    const char* digits = "0123456789ABCDEF";
    return std::string{digits[byte >> 4], digits[byte & 15], 'h'};
}

[[noreturn]] void damaged(const std::string& displayName, const std::string& what) {
    throw EDatabaseError("Table endommagée : '" + displayName + "' : " + what);
}

std::string systemError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "accès refusé";
    case EISDIR:
        return "c'est un dossier";
    case ENOENT:
        return "fichier absent";
    case EIO:
        return "erreur d'entrée-sortie";
    default:
        return "erreur système " + std::to_string(error);
    }
}

FileIdentity identityOf(const struct stat& info) {
    FileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = static_cast<std::uint64_t>(info.st_size);
    identity.modifiedSeconds = info.st_mtim.tv_sec;
    identity.modifiedNanoseconds = info.st_mtim.tv_nsec;
    identity.changedSeconds = info.st_ctim.tv_sec;
    identity.changedNanoseconds = info.st_ctim.tv_nsec;
    identity.exists = true;
    return identity;
}

// Opens `path` for reading and gives its descriptor, with `identity` as fstat gives it. Refuses
// what is not a regular file, and a file too large to be a table.
int openRegular(const std::string& path, const std::string& displayName, FileIdentity& identity) {
    // Non-blocking: a FIFO under a table's name must not hang the open; regular files ignore it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT)
            throw EDatabaseError("Table introuvable : '" + displayName + "'");
        throw EDatabaseError("Table illisible : '" + displayName + "' (" + systemError(error) +
                             ")");
    }
    struct stat info;
    const bool known = ::fstat(descriptor, &info) == 0;
    // Copied before close, which may overwrite errno; the value matters only when fstat failed.
    const int error = errno;
    if (!known || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        const std::string why = !known                  ? systemError(error)
                                : S_ISDIR(info.st_mode) ? systemError(EISDIR)
                                                        : "ce n'est pas un fichier";
        throw EDatabaseError("Table illisible : '" + displayName + "' (" + why + ")");
    }
    identity = identityOf(info);
    // A file of exactly 4 GiB still passes. The descriptor is closed by hand on each refusal here,
    // because the caller's Closer exists only once this function has returned.
    if (identity.size > MaxFileSize) {
        ::close(descriptor);
        damaged(displayName, "le fichier fait " + quantity(identity.size, "octet") +
                                 ", plus qu'une table dBase ne peut en contenir");
    }
    return descriptor;
}

struct Closer {
    int descriptor;
    ~Closer() { ::close(descriptor); }
};

// Reads the next `count` bytes into `into`; fewer when the file ends first (it shrank).
std::size_t readUpTo(int descriptor, char* into, std::size_t count,
                     const std::string& displayName) {
    std::size_t done = 0;
    // One read may return less than asked, so the loop goes on until count bytes are in or read
    // returns 0, the end of the file. A call interrupted by a signal is repeated.
    while (done < count) {
        const ssize_t got = ::read(descriptor, into + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EDatabaseError("Table illisible : '" + displayName + "' (" + systemError(errno) +
                                 ")");
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

struct ReadFile {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    FileIdentity identity;
};

// Reads a whole file into an owned buffer. A file that shrinks while it is read gives what was
// there; one that grows gives the size it had when opened.
ReadFile readWhole(const std::string& path, const std::string& displayName) {
    ReadFile file;
    const Closer closer{openRegular(path, displayName, file.identity)};
    const auto size = static_cast<std::size_t>(file.identity.size);
    file.bytes = std::make_unique_for_overwrite<char[]>(size + 1);
    file.size = readUpTo(closer.descriptor, file.bytes.get(), size, displayName);
    return file;
}

// Takes up to 11 bytes, stopping at the first NUL, drops the blanks at the end and converts the
// rest to UTF-8. This is why checkHeader picks the code page before it reads the descriptors.
std::string fieldName(const char* descriptor, const CodePage& codePage) {
    std::size_t length = 0;
    while (length < 11 && descriptor[length] != '\0')
        ++length;
    std::string raw(descriptor, length);
    while (!raw.empty() && raw.back() == ' ')
        raw.pop_back();
    std::string name;
    codePage.appendUtf8(raw, name);
    return name;
}

std::string declaredTypeOf(const DbfField& field) {
    const std::string width = std::to_string(field.width);
    switch (field.type) {
    case 'C':
        return "CHAR(" + width + ")";
    case 'N':
        return "NUMERIC(" + width + "," + std::to_string(field.decimals) + ")";
    case 'F':
        return "FLOAT(" + width + "," + std::to_string(field.decimals) + ")";
    case 'D':
        return "DATE";
    case 'L':
        return "LOGICAL";
    case 'M':
        return "MEMO";
    default:
        return "TEXT(" + width + ")";
    }
}

// The sibling of `path` with the extension `extension`, whatever the case of either.
std::optional<std::string> sibling(const std::string& path, const std::string& extension) {
    // Only a dot after the last slash starts an extension. "/data/clients.dbf" gives the stem
    // "/data/clients", while "/data.old/clients" has its dot in a folder name and is kept whole.
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const std::string stem =
        (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            ? path.substr(0, dot)
            : path;
    return findIgnoringCase(stem + extension);
}

std::int64_t nowNanoseconds() {
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The later of the file's modification and change times, in nanoseconds.
std::int64_t lastWritten(const FileIdentity& identity) {
    return std::max(identity.modifiedSeconds * 1000000000 + identity.modifiedNanoseconds,
                    identity.changedSeconds * 1000000000 + identity.changedNanoseconds);
}

// File times come from a clock that only moves once a tick (a few milliseconds): a write within
// this much of the read may carry a time that does not tell it from the state read.
constexpr std::int64_t ClockTick = 50'000'000;

} // namespace

FileIdentity FileIdentity::of(const std::string& path) {
    struct stat info;
    // Any failure of stat, not just a missing file, gives the empty identity, whose exists is
    // false.
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return identityOf(info);
}

std::shared_ptr<const DbfFile> DbfFile::load(const std::string& path,
                                             const std::string& displayName, int defaultCodePage) {
    std::shared_ptr<DbfFile> table(new DbfFile);
    // Taken before the open, so that a write during the read gets a time close to or after
    // m_readAt and mayHaveChangedUnseen reports it. A time taken after the read could hide such a
    // write.
    table->m_readAt = nowNanoseconds();
    table->m_path = path;
    table->m_displayName = displayName;
    table->m_defaultCodePage = defaultCodePage;
    // Identity and contents come from the same descriptor: if another file takes over the path
    // meanwhile, both still describe the file that was opened.
    const Closer closer{openRegular(path, displayName, table->m_identity)};
    table->read(closer.descriptor);
    table->loadMemo();
    return table;
}

void DbfFile::read(int descriptor) {
    // The header first, and no more: a large file that is no table is refused unread.
    const auto headerPart =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_identity.size, LongestHeaderCheck));
    m_bytes = std::make_unique_for_overwrite<char[]>(headerPart + 1);
    const std::size_t headerRead = readUpTo(descriptor, m_bytes.get(), headerPart, m_displayName);
    // A short read means that the file shrank since it was opened, so the bytes in hand replace
    // its size; otherwise the size from fstat stands until the records are read.
    m_size = headerRead < headerPart ? headerRead : static_cast<std::size_t>(m_identity.size);
    checkHeader(headerRead);
    // Then the records the header announces, which the check found inside the file.
    const std::size_t announced = m_headerLength + std::size_t(m_recordCount) * m_recordLength;
    if (announced <= headerRead)
        return;
    auto bytes = std::make_unique_for_overwrite<char[]>(announced + 1);
    std::copy_n(m_bytes.get(), headerRead, bytes.get());
    m_bytes = std::move(bytes);
    const std::size_t rest = announced - headerRead;
    std::size_t got = 0;
    try {
        got = readRanges(descriptor, m_bytes.get() + headerRead, rest, headerRead);
    } catch (const std::system_error& error) {
        throw EDatabaseError("Table illisible : '" + m_displayName + "' (" +
                             systemError(error.code().value()) + ")");
    }
    if (got < rest) {
        // Shrunk while it was read.
        m_size = headerRead + got;
        // m_size is now below the announced total, so a table with records is refused here rather
        // than served with an unread tail.
        checkRecordsFit();
    }
}

// Throws at the first thing that does not hold. The order matters, since each test guards the
// reads or the arithmetic that follow it. A call to fail never returns, because damaged throws.
void DbfFile::checkHeader(std::size_t headerRead) {
    const char* bytes = m_bytes.get();
    const auto fail = [this](const std::string& what) { damaged(m_displayName, what); };
    // 33 is the header plus the terminator of an empty list. Past this test headerRead is at least
    // 33 too, so the fixed offsets up to 29 can be read.
    if (m_size < HeaderSize + 1)
        fail("le fichier fait " + quantity(m_size, "octet") +
             ", moins qu'un en-tête dBase (33 octets au moins)");
    const auto version = static_cast<std::uint8_t>(bytes[0]);
    switch (version) {
    case 0x03:
    case 0x83:
    case 0x8B:
    case 0x43:
    case 0x63:
    case 0xCB:
    case 0xF5:
        break;
    default:
        fail("ce n'est pas une table dBase (octet de version " + hexByte(version) + ")");
    }
    m_recordCount = le32(bytes + 4);
    m_headerLength = le16(bytes + 8);
    m_recordLength = le16(bytes + 10);
    if (m_headerLength > m_size)
        fail("l'en-tête annonce " + quantity(m_headerLength, "octet") +
             " mais le fichier n'en fait que " + std::to_string(m_size));

    const int driverPage = CodePage::fromLanguageDriver(static_cast<std::uint8_t>(bytes[29]));
    // A driver byte that maps to 0 leaves the choice to m_defaultCodePage. A page that find does
    // not know falls back to 1252, because codePage() dereferences the pointer.
    m_codePage = CodePage::find(driverPage != 0 ? driverPage : m_defaultCodePage);
    if (!m_codePage)
        m_codePage = CodePage::find(1252);

    // The descriptors, up to their terminator, each one wholly inside the file.
    std::size_t at = HeaderSize;
    std::size_t count = 0;
    while (true) {
        // Tested before bytes[at] is touched. A list of 1024 descriptors passes and a 1025th is
        // refused, so at stays below LongestHeaderCheck.
        if (at >= headerRead || count > MaxFields)
            fail("la liste des champs n'a pas de fin (octet 0Dh absent)");
        if (bytes[at] == '\x0D')
            break;
        if (at + DescriptorSize > headerRead)
            fail("la liste des champs n'a pas de fin (octet 0Dh absent)");
        at += DescriptorSize;
        ++count;
    }
    if (count == 0)
        fail("elle n'a aucun champ");
    // With three descriptors the terminator is at 32 + 3 * 32 = 128, so the header must announce
    // at least 129 bytes. A longer one is accepted: the records start at m_headerLength, not right
    // after the terminator.
    if (m_headerLength < at + 1)
        fail("l'en-tête annonce " + quantity(m_headerLength, "octet") + ", trop peu pour " +
             (count == 1 ? std::string("son champ") : "ses " + std::to_string(count) + " champs") +
             " (" + std::to_string(at + 1) + " octets au moins)");
    if (m_recordLength == 0)
        fail("la longueur des enregistrements est nulle");

    // Byte 0 of a record is its deletion flag. Fields of widths 10 and 8 thus get offsets 1 and
    // 11, and offset ends at 19, the shortest record length that holds them.
    std::size_t offset = 1;
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        const char* descriptor = bytes + HeaderSize + i * DescriptorSize;
        DbfField field;
        field.name = fieldName(descriptor, *m_codePage);
        field.type = descriptor[11];
        field.width = static_cast<std::uint8_t>(descriptor[16]);
        field.decimals = static_cast<std::uint8_t>(descriptor[17]);
        field.offset = offset;
        const std::string label =
            "le champ " + (field.name.empty() ? "n° " + std::to_string(i + 1) : field.name);
        if (field.name.empty())
            fail(label + " n'a pas de nom");
        // Names are compared with only a to z raised, so NOM and Nom collide while é and É stay
        // distinct. The field keeps its own spelling.
        std::string upperName;
        for (const char c : field.name)
            upperName += (c >= 'a' && c <= 'z') ? char(c - 32) : c;
        if (!names.insert(upperName).second)
            fail("deux champs s'appellent " + field.name);
        if (field.width == 0)
            fail(label + " a une largeur nulle");
        const auto widthIs = [&](const std::string& expected) {
            fail(label + " (type " + std::string(1, field.type) + ") a une largeur de " +
                 quantity(field.width, "octet") + " au lieu de " + expected);
        };
        switch (field.type) {
        case 'N':
        case 'F':
            if (field.width > 32)
                widthIs("32 au plus");
            // A width of 9 allows up to 8 decimals; 0 decimals passes at any width.
            if (field.decimals >= field.width && field.decimals > 0)
                fail(label + " a " + quantity(field.decimals, "décimale") +
                     " pour une largeur de " + std::to_string(field.width));
            break;
        case 'D':
            if (field.width != 8)
                widthIs("8");
            field.decimals = 0;
            break;
        case 'L':
            if (field.width != 1)
                widthIs("1");
            field.decimals = 0;
            break;
        case 'M':
            if (field.width > 10)
                widthIs("10 au plus");
            field.decimals = 0;
            break;
        default:
            field.decimals = 0;
            break;
        }
        field.declaredType = declaredTypeOf(field);
        offset += static_cast<std::size_t>(field.width);
        m_fields.push_back(std::move(field));
    }
    if (offset > m_recordLength)
        fail((count == 1 ? "son champ occupe " : "ses champs occupent ") +
             quantity(offset, "octet") + " par enregistrement mais l'en-tête n'en annonce que " +
             std::to_string(m_recordLength));
    checkRecordsFit();
}

// With a header of 129 bytes, records of 20 and a file of 1129, 1000 bytes are available: 50
// records fit, and 51 are refused. Bytes left over after the last record are accepted.
// m_recordLength must not be 0, which checkHeader rules out before either call.
void DbfFile::checkRecordsFit() const {
    // 64-bit arithmetic: count times length cannot wrap as it does in 32 bits. A file that
    // shrank while it was read may now end inside its header.
    const std::uint64_t available = m_size > m_headerLength ? m_size - m_headerLength : 0;
    if (std::uint64_t(m_recordCount) * m_recordLength > available)
        damaged(m_displayName, "l'en-tête annonce " + quantity(m_recordCount, "enregistrement") +
                                   " de " + quantity(m_recordLength, "octet") +
                                   " mais le fichier n'en contient que " +
                                   std::to_string(available / m_recordLength));
}

// Version F5h looks for a .fpt first and then, like the others, for a .dbt. kind is written only
// when a file is found, so a caller must not rely on it otherwise.
std::optional<std::string> DbfFile::findMemoFile(MemoKind& kind) const {
    if (version() == 0xF5) {
        if (auto found = sibling(m_path, ".fpt")) {
            kind = MemoKind::Fpt;
            return found;
        }
    }
    if (auto found = sibling(m_path, ".dbt")) {
        kind = MemoKind::Dbt;
        return found;
    }
    return std::nullopt;
}

// For a read at 1000 ms, a last write at 960 ms gives 1010 and counts as too close, while one at
// 940 ms gives 990 and does not. A file time ahead of the clock also returns true.
bool DbfFile::mayHaveChangedUnseen() const {
    if (lastWritten(m_identity) + ClockTick >= m_readAt)
        return true;
    return !m_memoPath.empty() && lastWritten(m_memoIdentity) + ClockTick >= m_readAt;
}

// An empty m_memoPath means that no memo file was found or that it could not be read; in both
// cases one present now counts as a change. Otherwise a deleted file yields an identity with
// exists false, which differs from the stored one.
bool DbfFile::memoChanged() const {
    if (!m_hasMemoFields)
        return false;
    if (m_memoPath.empty()) {
        MemoKind kind;
        return findMemoFile(kind).has_value();
    }
    return FileIdentity::of(m_memoPath) != m_memoIdentity;
}

// Runs after read, whose fields and version byte it needs. A table without a memo field never
// looks for a memo file, even if one lies beside it.
void DbfFile::loadMemo() {
    for (const DbfField& field : m_fields)
        m_hasMemoFields = m_hasMemoFields || field.type == 'M';
    if (!m_hasMemoFields)
        return;
    const std::optional<std::string> found = findMemoFile(m_memoKind);
    if (!found)
        return;
    ReadFile file;
    try {
        file = readWhole(*found, m_displayName);
    } catch (const EDatabaseError&) {
        // An unreadable memo file reads as no memo file: the table itself is sound.
        m_memoKind = MemoKind::None;
        return;
    }
    m_memoPath = *found;
    m_memoIdentity = file.identity;
    m_memoBytes = std::move(file.bytes);
    m_memoSize = file.size;
    m_memoBlockSize = 512;
    if (m_memoKind == MemoKind::Fpt && m_memoSize >= 8) {
        // Stored high byte first: 00h 40h gives blocks of 64 bytes. Zero keeps 512, since a block
        // size of 0 would place every memo at the start of the file.
        const std::size_t size = static_cast<std::uint8_t>(m_memoBytes[6]) << 8 |
                                 static_cast<std::uint8_t>(m_memoBytes[7]);
        if (size != 0)
            m_memoBlockSize = size;
    } else if (m_memoKind == MemoKind::Dbt && (version() == 0x8B || version() == 0xCB) &&
               m_memoSize >= 22) {
        // Low byte first here: 00h 04h gives 1024. Only versions 8Bh and CBh read this size; other
        // tables with a .dbt keep 512.
        const std::size_t size = le16(m_memoBytes.get() + 20);
        if (size >= 32)
            m_memoBlockSize = size;
    }
}

// Reads the field as a decimal block number, then cuts the memo out of m_memoBytes without
// copying: with blocks of 512 bytes, "12" points to byte 6144. The view is valid only as long as
// this DbfFile exists.
std::string_view DbfFile::memo(std::string_view fieldBytes) const {
    if (m_memoKind == MemoKind::None)
        return {};
    std::uint64_t block = 0;
    bool digits = false;
    for (const char c : fieldBytes) {
        if (c == ' ' || c == '\0')
            continue;
        if (c < '0' || c > '9')
            return {};
        block = block * 10 + std::uint64_t(c - '0');
        digits = true;
        // A block is at least one byte, so a number beyond m_memoSize cannot be in the file.
        // Stopping here also keeps block, and the product below, from overflowing on a long run of
        // digits.
        if (block > m_memoSize)
            return {};
    }
    if (!digits || block == 0)
        return {};
    const std::uint64_t start = block * m_memoBlockSize;
    if (start >= m_memoSize)
        return {};
    const char* at = m_memoBytes.get() + start;
    const std::size_t left = m_memoSize - static_cast<std::size_t>(start);
    if (m_memoKind == MemoKind::Fpt) {
        if (left < 8)
            return {};
        // The length counts the text alone, after a head of 8 bytes. It is cut to what the file
        // holds: 300 announced with 108 bytes left gives 100.
        const std::uint32_t length = be32(at + 4);
        return std::string_view(at + 8, std::min<std::size_t>(length, left - 8));
    }
    // dBase IV blocks carry their length; dBase III text runs to its end-of-file mark.
    if (left >= 8 && static_cast<std::uint8_t>(at[0]) == 0xFF &&
        static_cast<std::uint8_t>(at[1]) == 0xFF && at[2] == 0x08 && at[3] == 0x00) {
        // This length includes the 8 bytes of the head, so 308 stands for 300 bytes of text. A
        // value below 8 gives an empty memo instead of wrapping round.
        const std::uint32_t length = le32(at + 4);
        const std::size_t text = length >= 8 ? length - 8 : 0;
        return std::string_view(at + 8, std::min<std::size_t>(text, left - 8));
    }
    // Without a mark the text runs to the end of the file, across later blocks.
    std::size_t length = 0;
    while (length < left && at[length] != '\x1A')
        ++length;
    return std::string_view(at, length);
}

} // namespace dbase
