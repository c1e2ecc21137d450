#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace swfnew::utils {

// Memory for the many small objects one library load makes (a large library has tens of thousands
// of control tags): they are built one after another in a few large blocks instead of being
// allocated one by one, and handed out as shared pointers that share the arena itself, so there is
// no control block and no allocation per object. The objects are destroyed, in reverse order, and the
// blocks freed when the last pointer into the arena is gone. An object made in an arena must never
// hold a pointer into that same arena (it would keep it alive for ever). Used by one thread at a time.
class CSwfArena {
public:
    CSwfArena() = default;
    ~CSwfArena();
    CSwfArena(const CSwfArena&) = delete;
    CSwfArena& operator=(const CSwfArena&) = delete;

    // A new T built from the arguments, owned by the arena.
    template <class T, class... Args>
    static std::shared_ptr<T> make(const std::shared_ptr<CSwfArena>& arena, Args&&... args) {
        static_assert(alignof(T) <= kAlignment);
        void* place = arena->allocate(sizeof(Record) + sizeof(T));
        void* at = static_cast<std::byte*>(place) + sizeof(Record);
        // With no arguments the object is default-initialised: its members say their own starting
        // values, and zeroing it first would double the cost of the many small tags.
        T* object;
        if constexpr (sizeof...(Args) == 0)
            object = ::new (at) T;
        else
            object = ::new (at) T(std::forward<Args>(args)...);
        if constexpr (!std::is_trivially_destructible_v<T>)
            arena->m_pLast = ::new (place) Record{arena->m_pLast, [](void* o) { static_cast<T*>(o)->~T(); }};
        else
            ::new (place) Record{nullptr, nullptr};
        return std::shared_ptr<T>(arena, object);
    }

private:
    static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kFirstBlock = 4096;
    static constexpr std::size_t kLargestBlock = 256 * 1024;

    // Put before each object; those with a destructor to run are chained from the last one made.
    struct alignas(kAlignment) Record {
        Record* previous;
        void (*destroy)(void*);
    };

    void* allocate(std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> m_aBlocks;
    std::byte* m_pNext = nullptr;
    std::size_t m_nLeft = 0;
    std::size_t m_nNextBlock = kFirstBlock;
    Record* m_pLast = nullptr;
};

} // namespace swfnew::utils
