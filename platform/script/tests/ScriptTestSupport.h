#pragma once
// An engine with a Print procedure that collects what scripts print, one
// entry per call, joined with "|".
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptError.h"

#include <QStringList>

#include <memory>

struct PrintingEngine {
    std::unique_ptr<script::ScriptEngine> engine = std::make_unique<script::ScriptEngine>();
    std::shared_ptr<QStringList> printed = std::make_shared<QStringList>();

    PrintingEngine()
    {
        auto out = printed;
        engine->addFunction(QStringLiteral("procedure Print(V: Variant)"), [out](script::ScriptCall& c) {
            const script::Value& v = c.arg(0);
            *out << (v.isNull() ? QStringLiteral("<null>") : v.isNil() ? QStringLiteral("<nil>") : v.toString());
            return script::Value();
        });
    }

    // Compiles and runs; returns the printed entries, or "compile: <message> @ line:col",
    // or "error: <message>" for a run-time error.
    QString run(const QString& program)
    {
        printed->clear();
        engine->setText(program);
        if (!engine->compile())
            return QStringLiteral("compile: %1 @ %2").arg(engine->errorMessage(), engine->errorPosition());
        try {
            engine->execute();
        } catch (const AppError& e) {
            printed->append(QStringLiteral("error: ") + e.message());
        }
        return printed->join(QLatin1Char('|'));
    }
};
