#include "health/formengine/OpeningGuard.h"

#include "framework/lookupcore/FindContUnt.h"

OpeningGuard::OpeningGuard(bool& loading, TFindCont* const& lookup) : m_loading(loading), m_lookup(lookup)
{
    m_loading = true;
}

OpeningGuard::~OpeningGuard()
{
    m_loading = false;
    if (m_lookup)
        m_lookup->setActive(true);
}
