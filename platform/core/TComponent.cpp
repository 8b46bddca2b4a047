/*
 * Keeps the ownership tree: a component joins its owner's list when constructed and leaves it when
 * destroyed, so deleting an owner deletes everything below it. Owned components must therefore be
 * created with new.
 */
#include "TComponent.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : m_owner(owner) {
    if (m_owner)
        m_owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    // Done in the body, while m_components still exists for the owned components to leave.
    DestroyComponents();
    if (m_owner)
        m_owner->RemoveComponent(this);
}

void TComponent::setName(const ShortString& name) {
    m_name = name;
}

TComponent* TComponent::Components(int index) const {
    return m_components.at(static_cast<std::size_t>(index));
}

TComponent* TComponent::FindComponent(const ShortString& name) const {
    const auto found = std::find_if(m_components.begin(), m_components.end(),
                                    [&](const TComponent* c) { return c->Name() == name; });
    return found == m_components.end() ? nullptr : *found;
}

void TComponent::DestroyComponents() {
    while (!m_components.empty())
        delete m_components.back(); // its destructor takes it off the list
}

void TComponent::RemoveComponent(TComponent* component) {
    std::erase(m_components, component);
}
