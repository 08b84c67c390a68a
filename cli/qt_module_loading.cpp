// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_module.h"

#include "core/quoting.h"
#include "export/locale_environment.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QtModuleError cannotLoad(const std::string& path, std::string reason)
{
    // dlerror() begins with the file's name, which the message gives already.
    if (reason.starts_with(path + ": "))
        reason.erase(0, path.size() + 2);
    std::string message = "the tool's module ";
    message += quotedText(path);
    message += " cannot be loaded: ";
    message += reason;
    message += "; the installation is incomplete or damaged, so install vantrel-batch again";
    return QtModuleError(message);
}

// Whether the bytes an ELF file's headers promise are all in the file: a
// file cut short would fault inside dlopen instead of failing.
bool wholeElfFile(int fd, off_t size)
{
    ElfW(Ehdr) header;
    if (::pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    const auto fits = [size](std::uint64_t offset, std::uint64_t length) {
        return offset <= static_cast<std::uint64_t>(size) && length <= static_cast<std::uint64_t>(size) - offset;
    };
    if (!fits(header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize) ||
        !fits(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize))
        return false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        const off_t at = static_cast<off_t>(header.e_phoff + std::uint64_t{i} * sizeof segment);
        if (::pread(fd, &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment) ||
            !fits(segment.p_offset, segment.p_filesz))
            return false;
    }
    return true;
}

// Refuses, before dlopen sees it, a module that is not a whole regular
// file: a FIFO would block the tool for ever, a truncated file fault it.
void checkModuleFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotLoad(path, std::system_category().message(errno));
    struct stat info;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool whole = regular && wholeElfFile(fd, info.st_size);
    ::close(fd);
    if (!regular)
        throw cannotLoad(path, "it is not a regular file");
    if (!whole)
        throw cannotLoad(path, "it is not a whole library file");
}

// The module's entry; never unloaded, as pictures it decoded hold its code
// for their memory.
void* moduleEntry(const char* file, const char* entry)
{
    const std::string path = modulePath(file);
    checkModuleFile(path);
#if defined(__SANITIZE_ADDRESS__)
    // Qt, once loaded, leaves threads and their data about at exit, which
    // the leak check at exit reports (and walking them has crashed it).
    // Our own memory is checked here instead, before Qt comes in.
    __lsan_do_leak_check();
#endif
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw cannotLoad(path, ::dlerror());
    void* found = ::dlsym(handle, entry);
    if (!found)
        throw cannotLoad(path, ::dlerror());
    return found;
}

}  // namespace

std::string modulePathFor(const std::string& program, const std::string& file)
{
    const std::filesystem::path own(program);
    // A relative path would let dlopen take a module from the folder the
    // user stands in.
    if (!own.is_absolute() || !own.has_parent_path())
        return {};
    return (own.parent_path() / VANTREL_MODULE_DIR_FROM_BIN / file).lexically_normal().string();
}

std::string modulePath(const std::string& file)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string path = error ? std::string() : modulePathFor(program.string(), file);
    if (path.empty())
        throw QtModuleError("the tool's module " + quotedText(file) +
                            " cannot be found, as the tool cannot tell its own folder (/proc/self/exe cannot be "
                            "read); run it where /proc is mounted");
    return path;
}

const QtModule& qtModule()
{
    // A failure throws out of the initialisation, so the next call tries again.
    static const QtModule* const module =
        reinterpret_cast<decltype(&vantrelBatchQtModule)>(moduleEntry("vantrel-batch-qt.so", "vantrelBatchQtModule"))();
    return *module;
}

char exportDecimalSeparator()
{
    if (const std::optional<char> known = decimalSeparatorWithoutQt())
        return *known;
    const auto separator = reinterpret_cast<decltype(&vantrelBatchDecimalSeparator)>(
        moduleEntry("vantrel-batch-locale.so", "vantrelBatchDecimalSeparator"));
    return separator();
}

Picture decodeThroughPicturesModule(int fd, const std::string& path, const std::string& format)
{
    using Decoder = decltype(&vantrelBatchDecodePicture);
    // A failure throws out of the initialisation, so the next call tries again.
    static const auto load = [] {
        return reinterpret_cast<Decoder>(moduleEntry("vantrel-batch-pictures.so", "vantrelBatchDecodePicture"));
    };
    static const Decoder decode = load();
    return decode(fd, path, format);
}
