// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_module.h"

#include "core/quoting.h"
#include "export/locale_environment.h"

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The module's entry; never unloaded, as pictures it decoded hold its code
// for their memory.
void* moduleEntry(const char* file, const char* entry)
{
    const std::string path = modulePath(file);
    const auto failed = [&](std::string reason) {
        // dlerror() begins with the file's name, which the message gives already.
        if (reason.starts_with(path + ": "))
            reason.erase(0, path.size() + 2);
        std::string message = "the tool's module ";
        message += quotedText(path);
        message += " cannot be loaded: ";
        message += reason;
        return QtModuleError(message);
    };
#if defined(__SANITIZE_ADDRESS__)
    // Qt, once loaded, leaves threads and their data about at exit, which
    // the leak check at exit reports (and walking them has crashed it).
    // Our own memory is checked here instead, before Qt comes in.
    __lsan_do_leak_check();
#endif
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw failed(::dlerror());
    void* found = ::dlsym(handle, entry);
    if (!found)
        throw failed(::dlerror());
    return found;
}

}  // namespace

std::string modulePath(const std::string& file)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / VANTREL_MODULE_DIR_FROM_BIN / file).lexically_normal().string();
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
    Decoder decode = nullptr;
    try {
        static const Decoder loaded = load();
        decode = loaded;
    } catch (const QtModuleError& e) {
        throwUnreadable(path, e.what());
    }
    return decode(fd, path, format);
}
