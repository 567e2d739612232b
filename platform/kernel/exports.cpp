// Export lookup by walking the dynamic symbol table of a loaded object: dlsym matches names
// exactly, while module exports are found without regard to case.
#include "kernel/exports.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cctype>
#include <cstdint>

namespace win16::kernel {
namespace {

// Carries the request and its result through the single data pointer that dl_iterate_phdr passes
// to visit. found stays null when no object or no name matches.
struct Search {
    const void* base;
    std::string_view name;
    void* found = nullptr;
};

// a has a length and b ends at its terminator. The check inside the loop stops before reading past
// a shorter b, and the final one rejects a longer b: "ab" does not match "abc".
bool sameNoCase(std::string_view a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size(); ++i) {
        if (b[i] == '\0' ||
            std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return b[i] == '\0';
}

// Dynamic entries hold absolute addresses once loaded, except in objects that the loader does
// not relocate (the vDSO); both forms are accepted.
template <typename T>
const T* dynamicPointer(ElfW(Addr) value, ElfW(Addr) loadAddress)
{
    return reinterpret_cast<const T*>(value < loadAddress ? value + loadAddress : value);
}

// Number of symbols in the table: from DT_HASH directly, or from the GNU hash chains.
std::size_t symbolCount(const ElfW(Word)* sysvHash, const std::uint32_t* gnuHash)
{
    // The second word of DT_HASH is the chain count, which equals the number of symbols.
    if (sysvHash)
        return sysvHash[1];
    if (!gnuHash)
        return 0;
    const std::uint32_t buckets = gnuHash[0];
    const std::uint32_t symOffset = gnuHash[1];
    const std::uint32_t bloomSize = gnuHash[2];
    // The table is four header words, the bloom filter in address-sized words, the buckets, then
    // the chains. The filter must be skipped in ElfW(Addr) units, or the buckets are read from the
    // wrong place on 64-bit.
    const auto* bucket = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const ElfW(Addr)*>(gnuHash + 4) + bloomSize);
    const std::uint32_t* chain = bucket + buckets;
    std::uint32_t last = 0;
    // Each bucket holds the first symbol index of its chain, or 0 when empty, so the largest one
    // starts the last chain.
    for (std::uint32_t i = 0; i < buckets; ++i)
        last = bucket[i] > last ? bucket[i] : last;
    if (last < symOffset)
        return symOffset;
    // A set low bit marks the end of a chain. With symOffset 5 and last 9, if chain[4] is clear
    // and chain[5] is set, last becomes 10 and the count 11.
    while ((chain[last - symOffset] & 1) == 0)
        ++last;
    return last + 1;
}

void* searchObject(const dl_phdr_info* info, std::string_view name)
{
    for (int p = 0; p < info->dlpi_phnum; ++p) {
        if (info->dlpi_phdr[p].p_type != PT_DYNAMIC)
            continue;
        const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[p].p_vaddr);
        const ElfW(Sym)* symbols = nullptr;
        const char* strings = nullptr;
        const ElfW(Word)* sysvHash = nullptr;
        const std::uint32_t* gnuHash = nullptr;
        for (; dyn->d_tag != DT_NULL; ++dyn) {
            switch (dyn->d_tag) {
            case DT_SYMTAB: symbols = dynamicPointer<ElfW(Sym)>(dyn->d_un.d_ptr, info->dlpi_addr); break;
            case DT_STRTAB: strings = dynamicPointer<char>(dyn->d_un.d_ptr, info->dlpi_addr); break;
            case DT_HASH: sysvHash = dynamicPointer<ElfW(Word)>(dyn->d_un.d_ptr, info->dlpi_addr); break;
            case DT_GNU_HASH: gnuHash = dynamicPointer<std::uint32_t>(dyn->d_un.d_ptr, info->dlpi_addr); break;
            default: break;
            }
        }
        if (!symbols || !strings)
            return nullptr;
        const std::size_t count = symbolCount(sysvHash, gnuHash);
        for (std::size_t i = 0; i < count; ++i) {
            const ElfW(Sym)& s = symbols[i];
            // Skips imports, which have no address in this object, and symbols that are not plain
            // functions.
            if (s.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(s.st_info) != STT_FUNC)
                continue;
            // The first match in table order wins when names differ only in case.
            if (sameNoCase(name, strings + s.st_name))
                return reinterpret_cast<void*>(info->dlpi_addr + s.st_value);
        }
    }
    return nullptr;
}

int visit(dl_phdr_info* info, std::size_t, void* data)
{
    auto* search = static_cast<Search*>(data);
    // A null base picks the main program, which the loader lists under an empty name.
    const bool isTarget = search->base ? reinterpret_cast<const void*>(info->dlpi_addr) == search->base
                                       : info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
    if (!isTarget)
        return 0;
    search->found = searchObject(info, search->name);
    // A nonzero result ends the iteration, whether or not the name was found.
    return 1;
}

} // namespace

void* findExport(const void* base, std::string_view name)
{
    Search search{base, name};
    dl_iterate_phdr(visit, &search);
    return search.found;
}

} // namespace win16::kernel
