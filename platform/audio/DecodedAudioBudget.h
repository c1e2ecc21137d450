#pragma once
#include "platform/audio/PcmData.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform::audio {

class HandoverSource;
class VorbisDecoder;

// The decoded samples of short sounds, by file, within one budget of memory. Only sounds of a few
// seconds are decoded at all (longer ones play from their files, see fitsInMemory()). The sounds
// waiting are decoded one at a time on the AudioLoader's thread, so loading a scene's sounds never
// stalls a frame and at most one sound's samples are on their way; a sound played before its
// samples are ready plays from its file meanwhile, and from memory once they are. When a new sound
// does not fit, the sounds played longest ago are unloaded first, never one that a channel is
// playing; an unloaded sound is decoded again when it is next played. Main thread only (the
// loader's part touches only its own job).
class DecodedAudioBudget {
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{32} << 20;
    // Longer sounds, or ones whose samples would take more memory, are streamed.
    static constexpr double kLongestDecodedSeconds = 5.0;
    static constexpr std::size_t kLargestDecodedBytes = std::size_t{2} << 20;

    static DecodedAudioBudget& instance();

    DecodedAudioBudget();
    ~DecodedAudioBudget();
    DecodedAudioBudget(const DecodedAudioBudget&) = delete;
    DecodedAudioBudget& operator=(const DecodedAudioBudget&) = delete;

    // Whether a sound of that length and width is decoded into memory (else it is streamed).
    static bool fitsInMemory(std::int64_t frames, int rate, int channels);

    // Asks for the file to be decoded unless its samples are resident or on their way already.
    void prepare(const std::string& path);
    // The file's samples when they are resident (the sound counts as played now); otherwise null,
    // and decoding is asked for.
    std::shared_ptr<const PcmData> acquire(const std::string& path);

    // Once the file's samples are resident (at once when they are already), the source plays them
    // from memory; it keeps streaming when decoding gives nothing to keep or the file changes first.
    void handOverWhenResident(const std::string& path, const std::shared_ptr<HandoverSource>& source);

    bool isResident(const std::string& path) const;
    bool decodingPending() const { return !m_queue.empty(); }
    std::size_t usedBytes() const { return m_usedBytes; }
    std::size_t budgetBytes() const { return m_budgetBytes; }
    // Unloads idle sounds at once when the new budget is smaller.
    void setBudgetBytes(std::size_t bytes);

    // One trace line per file and kind of news ("streamed", "unloaded", ...).
    void traceOnce(const std::string& kind, const std::string& path, const std::string& message);

    // Forgets every decoded sound and the budget (back to its default); for tests and shutdown.
    void reset();

private:
    struct Job;
    // What the file was when it was decoded: a file replaced since is decoded anew.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const PcmData> data;
        std::uint64_t lastUse = 0;
        bool queued = false;
        // Decoding gave nothing to keep (a damaged file, or longer than it said): it streams.
        bool streamOnly = false;
        // Did not fit beside the sounds playing: retried once that many bytes could be freed.
        std::size_t refusedBytes = 0;
        // Channels that play the file meanwhile, for the samples once they are resident.
        std::vector<std::weak_ptr<HandoverSource>> waiting;
    };

    // The entry of the file, emptied first when the file changed since it was filled.
    Entry& entryFor(const std::string& path);
    static FileStamp stampOf(const std::string& path);
    void enqueue(const std::string& path, Entry& entry);
    // Hands the front of the queue to the loader unless a decoding is on its way.
    void startNext();
    // The loader finished `job` (main thread).
    void finish(const std::shared_ptr<Job>& job);
    void keep(const std::string& path, Entry& entry, std::shared_ptr<PcmData> data);
    // Unloads idle sounds, least recently played first, until `bytes` more fit; false when they cannot.
    bool makeRoom(std::size_t bytes, const std::string& keepPath);
    // Unloads idle sounds, least recently played first, until at most `used` bytes are held.
    void unloadIdleUntil(std::size_t used, const std::string& keepPath);
    std::size_t freeableBytes() const;
    static std::size_t bytesOf(const PcmData& data);

    std::map<std::string, Entry> m_entries;
    std::deque<std::string> m_queue;
    bool m_decoding = false;        // the front of the queue is with the loader
    std::uint64_t m_generation = 0; // a job handed out before the last reset() is ignored
    std::size_t m_budgetBytes = kDefaultBudgetBytes;
    std::size_t m_usedBytes = 0;
    std::uint64_t m_clock = 0;
    bool m_budgetTraced = false;
    std::set<std::string> m_traced;
};

} // namespace platform::audio
