/*
 * Makes short test-pattern videos by running one ffmpeg process per video. The constructor starts
 * all of them at once, with H.264 settings, writing into the work folder, and keeps one process id
 * per video in the same order. wait reaps each process in turn. Any video whose ffmpeg ran but
 * failed is made again synchronously with the MPEG-4 part 2 encoder. The destructor waits for any
 * process that wait has not already reaped.
 */
#include "tools/demo-data/VideoMaker.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawnp takes the environment explicitly; passing the process's own lets ffmpeg be found
// through PATH.
extern char** environ;

namespace demodata {

// A failed spawn is stored as -1, so m_pids always lines up with m_videos index for index.
VideoMaker::VideoMaker(std::vector<Video> videos, std::filesystem::path workFolder)
    : m_videos(std::move(videos)), m_folder(std::move(workFolder)) {
    std::error_code ec;
    // Errors are ignored here; if the folder cannot be made, ffmpeg fails and wait reports it.
    std::filesystem::create_directories(m_folder, ec);
    for (const Video& v : m_videos) {
        const pid_t pid = spawn(v, true);
        if (pid <= 0) m_missing = true;
        m_pids.push_back(pid);
    }
}

// wait sets reaped ids to 0, so this only collects processes still running when wait was never
// called.
VideoMaker::~VideoMaker() {
    for (const pid_t pid : m_pids)
        if (pid > 0) waitFor(pid);
}

pid_t VideoMaker::spawn(const Video& v, bool h264) {
    const std::string seconds = std::to_string(v.seconds);
    // With the defaults this reads "<pattern>=size=640x360:rate=30:duration=3.000000", because
    // std::to_string prints a double with six decimals.
    const std::string source = v.pattern + "=size=" + v.size + ":rate=30:duration=" + seconds;
    const std::string tone = "sine=frequency=" + std::to_string(v.toneHz) + ":duration=" + seconds;
    const std::string out = (m_folder / v.name).string();
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f",
                                     "lavfi",  "-i",       source,         "-f",        "lavfi", "-i", tone};
    if (h264)
        args.insert(args.end(), {"-c:v", "libx264", "-preset", v.preset, "-crf", "30", "-pix_fmt", "yuv420p"});
    else
        args.insert(args.end(), {"-c:v", "mpeg4", "-q:v", "5"});
    args.insert(args.end(), {"-c:a", "aac", "-b:a", "64k", "-shortest", "-fflags", "+bitexact", "-flags:v", "+bitexact",
                             "-flags:a", "+bitexact", "-movflags", "+faststart", out});
    std::vector<char*> argv;
    // argv points into the strings in `args`, which must outlive the posix_spawnp call.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Quiet unless something goes wrong: errors still reach the build log through stderr.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Returns -1 when the program could not be started at all.
    return rc == 0 ? pid : -1;
}

// Retries when a signal interrupts waitpid; returns the exit code, or -1 if the process ended by a
// signal or waitpid failed.
int VideoMaker::waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool VideoMaker::wait(std::string& message) {
    bool ok = true;
    for (std::size_t i = 0; i < m_videos.size(); ++i) {
        // A video whose ffmpeg never started counts as failed with -1.
        int status = m_pids[i] > 0 ? waitFor(m_pids[i]) : -1;
        // Marked as reaped so the destructor does not wait on it again.
        m_pids[i] = 0;
        // 127: the spawned shell could not find the program.
        if (status == 127) m_missing = true;
        // The retry runs only when ffmpeg itself was available; it waits for the MPEG-4 encode
        // before moving on to the next video.
        if (status != 0 && !m_missing) {
            // No H.264 encoder in this ffmpeg: MPEG-4 part 2 plays just as well here.
            const pid_t retry = spawn(m_videos[i], false);
            status = retry > 0 ? waitFor(retry) : -1;
        }
        if (status != 0) ok = false;
    }
    if (m_missing)
        message = "ffmpeg was not found; the videos are left out (install ffmpeg and build again)";
    else if (!ok)
        message = "ffmpeg could not make the videos; they are left out";
    // Fails when any video failed or ffmpeg was missing, even if some files were made.
    return ok && !m_missing;
}

} // namespace demodata
