#pragma once

#include "ShortString.h"

#include <functional>
#include <vector>

// The root of the platform's classes; class tests are dynamic_cast over this tree.
class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler: it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* sender)>;

// A named object with an owner. The owner keeps the components it owns in the order in which
// they were created and destroys them, the last created first, when it is destroyed.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const ShortString& Name() const { return m_name; }
    virtual void setName(const ShortString& name);
    TComponent* Owner() const { return m_owner; }

    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent* Components(int index) const;
    // The owned component of that name, or nullptr.
    TComponent* FindComponent(const ShortString& name) const;

protected:
    // Destroys every owned component now; for owners whose own destruction the components need.
    void DestroyComponents();

private:
    void RemoveComponent(TComponent* component);

    ShortString m_name;
    TComponent* m_owner;
    std::vector<TComponent*> m_components;
};
