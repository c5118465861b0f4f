#include "falha_alocacao.h"

#include <cstddef>
#include <new>

namespace {

bool armada = false;
bool falhaSempre = false;
long restantes = 0; /* allocations still allowed before the failure */
long falhas = 0;

bool deveFalhar() {
    if (!armada) {
        return false;
    }
    if (restantes > 0) {
        restantes--;
        return false;
    }
    if (!falhaSempre) {
        armada = false;
    }
    return true;
}

} // namespace

void armaFalha(long indice, bool sempre) {
    armada = true;
    falhaSempre = sempre;
    restantes = indice;
    falhas = 0;
}

void desarmaFalha() {
    armada = false;
}

long falhasOcorridas() {
    return falhas;
}

/* Memory comes from the ordinary operator new, so the module's delete gives
 * it back to the allocator it came from. */
void *operator new(std::size_t tamanho, const std::nothrow_t &) noexcept {
    if (deveFalhar()) {
        falhas++;
        return nullptr;
    }
    try {
        return ::operator new(tamanho);
    } catch (...) {
        return nullptr;
    }
}
