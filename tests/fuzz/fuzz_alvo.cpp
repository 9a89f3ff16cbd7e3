// A libFuzzer entry for one of the targets in AlvosFuzz.h, chosen when it is compiled.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/AlvosFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    KIRO_ALVO_FUZZ(QByteArray(reinterpret_cast<const char *>(dados), qsizetype(tamanho)));
    return 0;
}
