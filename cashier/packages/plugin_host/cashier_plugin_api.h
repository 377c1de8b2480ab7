/* The stable C boundary between the program and its plugin libraries.
 *
 * A plugin library exports one function, <Name>CApiRegisterWithRegistrar, which the program calls
 * once at start with the registrar handle made for that plugin. Through the function table of the
 * handle the plugin publishes named method channels and hands over the object it wants kept alive.
 * Arguments and reply values travel as JSON text; every string is UTF-8 and owned by the caller.
 */
#ifndef CASHIER_PLUGIN_API_H
#define CASHIER_PLUGIN_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CASHIER_PLUGIN_API_VERSION 1u

typedef struct CashierPluginRegistrar CashierPluginRegistrar;
typedef CashierPluginRegistrar *CashierPluginRegistrarRef;
typedef struct CashierMethodResult CashierMethodResult;
typedef CashierMethodResult *CashierMethodResultRef;

/* Answers one call. The handler must complete `result` exactly once (success, error or not
 * implemented), during the call or later on the same thread. */
typedef void (*CashierMethodCallHandler)(const char *method, const char *argumentsJson,
                                         CashierMethodResultRef result, void *userData);
typedef void (*CashierPluginDestroy)(void *plugin);

typedef struct CashierPluginApi {
    uint32_t version;
    /* Sets (or with a null handler removes) the handler of the named channel. */
    void (*setMethodCallHandler)(CashierPluginRegistrarRef registrar, const char *channel,
                                 CashierMethodCallHandler handler, void *userData);
    /* Hands an object to the registrar, which destroys it when the registrar goes. */
    void (*addPlugin)(CashierPluginRegistrarRef registrar, void *plugin, CashierPluginDestroy destroy);
    void (*resultSuccess)(CashierMethodResultRef result, const char *valueJson);
    void (*resultError)(CashierMethodResultRef result, const char *code, const char *message,
                        const char *detailsJson);
    void (*resultNotImplemented)(CashierMethodResultRef result);
} CashierPluginApi;

/* Every registrar handle starts with its function table. */
struct CashierPluginRegistrar {
    const CashierPluginApi *api;
};

typedef void (*CashierPluginRegisterFunction)(CashierPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* CASHIER_PLUGIN_API_H */
