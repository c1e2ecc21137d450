#include "tests/platform/backend/HeadlessApp.h"

#include "platform/flash/net/SharedObject.h"
#include "platform/flash/net/SolWriter.h"
#include "tests/platform/net/ScratchStorage.h"

#include <filesystem>

using flash::net::SharedObject;
using flash::net::SolWriter;
using platform::app::Application;
using quillane::test::ScratchStorage;

namespace {

// The save writer stalled, as on a slow disk, with a record of the last frame still waiting.
class ApplicationExit : public quillane::test::HeadlessApp {
protected:
    void TearDown() override {
        SolWriter::instance().release();
        HeadlessApp::TearDown();
    }
    void saveWithTheWriterStalled() {
        auto so = SharedObject::getLocal("quillane_save");
        so->setProperty("progress", "last");
        SolWriter::instance().hold();
        so->flush();
    }
    // What is on disk now, without waiting for the writer.
    std::string onDisk() const { return ScratchStorage::readNow(storage.file("quillane_save")); }

    ScratchStorage storage;
};

// Guards against the last save being lost when the player closes the window.
TEST_F(ApplicationExit, runReturnsAfterTheWindowClosesOnlyOnceTheLastSaveIsOnDisk) {
    Application application(backend, smallWindow());
    const int status = application.run([&](Application&) {
        saveWithTheWriterStalled();
        backend.requestClose();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(onDisk(), "oy8:progressy4:lastg");
}

TEST_F(ApplicationExit, destroyingTheApplicationCompletesTheLastSave) {
    start();
    saveWithTheWriterStalled();
    app.reset();
    EXPECT_EQ(onDisk(), "oy8:progressy4:lastg");
}

} // namespace
