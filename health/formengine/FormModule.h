#pragma once
// The form classes a clinical module registers when it loads, in their fixed order: each
// under its name once its form is part of the module (a null factory is skipped), the
// forms of a clinical event, which the episode hub docks when the server's rows name
// them, with the event-form mark. The registrars live in the module's own static storage
// (its registry unit), which names the module that registered each class:
//
//   const FormModule::Class kClasses[] = {{"TfrmXxxCons", newTfrmXxxCons, FormModule::kEvent}, ...};
//   std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
//   const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);
#include "framework/formfoundation/FormRegistry.h"

#include <cstddef>
#include <optional>

class QObject;
class TfrmBase;

namespace FormModule {

struct Class {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
    bool eventForm = false;        // a server row may name it for the episode hub to dock
};

inline constexpr bool kEvent = true;

template <std::size_t N>
bool registerClasses(const Class (&AClasses)[N], std::optional<FormRegistrar> (&ARegistrars)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (AClasses[i].make)
            ARegistrars[i].emplace(AClasses[i].name, AClasses[i].make,
                                   AClasses[i].eventForm ? FormRegistry::EventForm : FormRegistry::NoMark);
    return true;
}

} // namespace FormModule
