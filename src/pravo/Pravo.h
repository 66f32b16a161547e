#pragma once
// The card-access library's exports. The program binds them by name at run time; the
// card handle and the context are pcsc-lite's, results are 32-bit codes (0 = success,
// PC/SC errors passed through as their 32-bit value).
#include <cstdint>
#include <winscard.h>

#define PRAVO_EXPORT extern "C" __attribute__((visibility("default")))

PRAVO_EXPORT uint32_t PravoInitial(const char *readerName, SCARDCONTEXT context);
PRAVO_EXPORT uint32_t PravoFinish(SCARDCONTEXT context);
PRAVO_EXPORT uint32_t PravoCardConnect(const char *readerName, SCARDCONTEXT context, SCARDHANDLE *handle);
PRAVO_EXPORT uint32_t PravoCardDisconnect(SCARDHANDLE handle);
PRAVO_EXPORT uint32_t PravoSetCardType(SCARDHANDLE handle, BYTE type);
PRAVO_EXPORT uint32_t PravoCardReset(SCARDHANDLE handle, BYTE *status, BYTE *atr, DWORD *atrLength,
                                     BYTE *type);
PRAVO_EXPORT uint32_t PravoCardRead(SCARDHANDLE handle, BYTE zone, DWORD address, DWORD count,
                                    BYTE *destination, DWORD size, DWORD *countRead);
PRAVO_EXPORT uint32_t PravoCardPageWrite(SCARDHANDLE handle, BYTE zone, DWORD address, const BYTE *data,
                                         DWORD length);
PRAVO_EXPORT uint32_t PravoCardWriteOneByte(SCARDHANDLE handle, BYTE zone, DWORD address, const BYTE *value);
PRAVO_EXPORT uint32_t PravoCardMemReadPB(SCARDHANDLE handle, DWORD address, BYTE *flag);
PRAVO_EXPORT uint32_t PravoCardMemWritePB(SCARDHANDLE handle, DWORD address, BYTE value);
PRAVO_EXPORT uint32_t PravoCardVerifyPIN(SCARDHANDLE handle, BYTE unused, const BYTE *pin, DWORD length);
PRAVO_EXPORT uint32_t PravoCardChangePIN(SCARDHANDLE handle, BYTE unused, const BYTE *pin, DWORD length);
