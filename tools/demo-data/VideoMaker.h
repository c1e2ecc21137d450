#pragma once
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace demodata {

// Short test-pattern MP4 videos with a tone, made by the ffmpeg command in the background while
// the rest of the data set is written.
class VideoMaker {
public:
    struct Video {
        std::string name;    // file name below "assets/"
        std::string pattern; // lavfi video source
        double seconds = 3;
        double toneHz = 440;
        std::string size = "640x360";
        std::string preset = "ultrafast"; // the H.264 encoder's speed preset
    };

    // Starts one ffmpeg per video, writing into `workFolder`.
    VideoMaker(std::vector<Video> videos, std::filesystem::path workFolder);
    ~VideoMaker();
    VideoMaker(const VideoMaker&) = delete;
    VideoMaker& operator=(const VideoMaker&) = delete;

    // Waits for every video; false with `message` saying why when they could not be made.
    bool wait(std::string& message);
    // The made file of a video (valid after a successful wait).
    std::filesystem::path file(const Video& v) const { return m_folder / v.name; }
    const std::vector<Video>& videos() const { return m_videos; }

private:
    pid_t spawn(const Video& v, bool h264);
    static int waitFor(pid_t pid);

    std::vector<Video> m_videos;
    std::filesystem::path m_folder;
    std::vector<pid_t> m_pids;
    bool m_missing = false; // ffmpeg could not be started at all
};

} // namespace demodata
