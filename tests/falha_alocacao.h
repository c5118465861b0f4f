/*
 * Making the tree module's allocations fail on purpose. The test binary
 * replaces the global nothrow operator new, the only allocator the module
 * uses; until a failure is armed it allocates as usual.
 */
#ifndef FALHA_ALOCACAO_H
#define FALHA_ALOCACAO_H

/* From now on, let indice nothrow allocations succeed and fail the next one;
 * with sempre, fail every one after it too. */
void armaFalha(long indice, bool sempre);

/* Back to allocating as usual. */
void desarmaFalha();

/* How many nothrow allocations have failed since the last armaFalha. */
long falhasOcorridas();

#endif /* FALHA_ALOCACAO_H */
