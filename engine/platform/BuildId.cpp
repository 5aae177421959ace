/*
 * Reads the build-id note from the running program's own memory and spells it in lowercase
 * hexadecimal. programBuildId visits the first loaded object and passes its note segments to
 * buildIdIn, one after another, until one of them yields text.
 */
#include "engine/platform/BuildId.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// The build-id note among the notes of one segment, in hexadecimal; empty when none.
std::string buildIdIn(const unsigned char* pNotes, std::size_t pSize) {
    // Names and descriptors are padded to four bytes: a size of 4 stays 4, a size of 5 takes 8.
    constexpr auto align = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    std::size_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= pSize) {
        ElfW(Nhdr) header;
        std::memcpy(&header, pNotes + at, sizeof header);
        const std::size_t name = at + sizeof header;
        const std::size_t desc = name + align(header.n_namesz);
        const std::size_t next = desc + align(header.n_descsz);
        // A note that claims to reach past the segment ends the search, which keeps the reads
        // below inside it.
        if (next > pSize) {
            break;
        }
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 &&
            std::memcmp(pNotes + name, "GNU", 4) == 0) {
            static constexpr char kDigits[] = "0123456789abcdef";
            std::string hex;
            for (std::size_t i = 0; i < header.n_descsz; ++i) {
                hex += kDigits[pNotes[desc + i] >> 4];
                hex += kDigits[pNotes[desc + i] & 0xF];
            }
            return hex;
        }
        at = next;
    }
    return {};
}

}  // namespace

std::string programBuildId() {
    std::string id;
    // The first object listed is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* pInfo, std::size_t, void* pOut) {
            auto& out = *static_cast<std::string*>(pOut);
            for (int i = 0; i < pInfo->dlpi_phnum && out.empty(); ++i) {
                const ElfW(Phdr)& segment = pInfo->dlpi_phdr[i];
                if (segment.p_type == PT_NOTE) {
                    out =
                        buildIdIn(reinterpret_cast<const unsigned char*>(pInfo->dlpi_addr + segment.p_vaddr),
                                  segment.p_memsz);
                }
            }
            // A nonzero result ends the iteration, so the notes of shared libraries are not looked
            // at.
            return 1;
        },
        &id);
    return id;
}

}  // namespace engine
