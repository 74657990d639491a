// The script engine over hostile script text: compiled and run with small step,
// depth and memory limits, and evaluated as a lone expression. Anything but a result,
// a compile error or an AppError (a script error or a limit reached) is a fault.
#include "fuzz/FuzzSupport.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    script::ScriptEngine engine;
    engine.setStepLimit(20000);
    engine.setRecursionLimit(64);
    engine.setMemoryLimit(16 * 1024 * 1024);
    engine.addFunction(QStringLiteral("procedure Print(V: Variant)"), [](script::ScriptCall& c) {
        (void)c.arg(0).toString();
        return script::Value();
    });
    engine.setText(text);
    try {
        if (engine.compile())
            engine.execute();
    } catch (const AppError&) {
    }
    try {
        (void)engine.evaluate(text);
    } catch (const AppError&) {
    }
    return 0;
}
