#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

namespace morvane {

// A stack of idle components of one kind. It makes another when it runs dry.
template <class T>
class ObjectPooling {
public:
    using ResetAction = std::function<void(T&)>;
    using Maker = std::function<T&()>;

    ObjectPooling() = default;
    // `reset` runs on every object that is handed out. Either action may be empty.
    ObjectPooling(std::size_t initialBufferSize, ResetAction reset, Maker maker)
        : m_resetAction(std::move(reset)), m_onetimeInitAction(std::move(maker)) {
        m_objectStack.reserve(initialBufferSize);
    }

    void InitBuffer(int initialBufferSize) {
        for (int i = 0; i < initialBufferSize; ++i) Store(m_onetimeInitAction());
    }

    // The object stored last, or a new one. Empty only when the pool is dry and has no maker.
    Ref<T> New() {
        Ref<T> object;
        while (!object && !m_objectStack.empty()) {
            object = m_objectStack.back();
            m_objectStack.pop_back();
        }
        if (!object && m_onetimeInitAction) object = m_onetimeInitAction();
        if (!object) return object;

        idle_[object.Get()] = nullptr;
        if (m_resetAction) m_resetAction(*object);
        return object;
    }

    // Ignores an object that is idle already, which two takers would otherwise share.
    void Store(T& object) {
        Ref<T>& entry = idle_[&object];
        if (entry) return;
        entry = object;
        m_objectStack.push_back(entry);
    }

    int Count() const { return static_cast<int>(m_objectStack.size()); }

private:
    std::vector<Ref<T>> m_objectStack;
    ResetAction m_resetAction;
    Maker m_onetimeInitAction;
    // An entry is emptied rather than erased while its object is out, so that play allocates nothing.
    std::unordered_map<const T*, Ref<T>> idle_;
};

}  // namespace morvane
