#pragma once
// The members of SpecList, for the units that instantiate it: one explicit
// instantiation per row type ("template class SpecList<ColumnSpec>;"), the kit's in the
// kit. A module with table rows of its own instantiates them once, in one of its units,
// with this header; form units that only write tables never include it.
#include "framework/formfoundation/catalog/CatalogSpec.h"

template <class T>
SpecList<T>::SpecList() = default;

template <class T>
SpecList<T>::SpecList(std::initializer_list<T> AItems) : m_items(AItems)
{
}

template <class T>
SpecList<T>::SpecList(const QList<T>& AItems) : m_items(AItems)
{
}

template <class T>
SpecList<T>::SpecList(const SpecList& AOther) = default;

template <class T>
SpecList<T>& SpecList<T>::operator=(const SpecList& AOther) = default;

template <class T>
SpecList<T>::~SpecList() = default;

template <class T>
qsizetype SpecList<T>::size() const
{
    return m_items.size();
}

template <class T>
bool SpecList<T>::isEmpty() const
{
    return m_items.isEmpty();
}

template <class T>
const T& SpecList<T>::at(qsizetype i) const
{
    return m_items.at(i);
}

template <class T>
const T* SpecList<T>::begin() const
{
    return m_items.constData();
}

template <class T>
const T* SpecList<T>::end() const
{
    return m_items.constData() + m_items.size();
}

template <class T>
void SpecList<T>::append(const T& AItem)
{
    m_items.append(AItem);
}

template <class T>
const QList<T>& SpecList<T>::list() const
{
    return m_items;
}
