/*
 * Ties three behaviour classes to the names the registry looks them up by, along with the fields
 * and methods reachable through those names. Creation hooks then give each new Recorder its
 * folders and the shared GIF jobs, and each new Record its private folder. The quoted names are
 * lookup keys, so renaming a C++ member must leave its string as it is.
 */
#include "media/register_recording.h"

#include "media/record.h"
#include "media/recorder.h"
#include "media/recording_look.h"

namespace quilmera::media {

void registerRecording(platform::BehaviourRegistry& registry, const platform::DataFolders& folders, GifJobs& jobs) {
  registry.add<Recorder>("Recorder")
      .field("m_Width", &Recorder::m_Width)
      .field("m_Height", &Recorder::m_Height)
      .field("m_AutoAspect", &Recorder::m_AutoAspect)
      .field("m_FramePerSecond", &Recorder::m_FramePerSecond)
      .field("m_Repeat", &Recorder::m_Repeat)
      .field("m_Quality", &Recorder::m_Quality)
      .field("m_BufferSize", &Recorder::m_BufferSize)
      .field("SaveFolder", &Recorder::SaveFolder)
      .field("WorkerPriority", &Recorder::WorkerPriority)
      .whenCreated([folders, &jobs](Recorder& recorder) {
        // The hook holds its own copy of the folders but only a reference to the jobs, so the jobs
        // must outlive any creation through this registry.
        recorder.setFolders(folders);
        recorder.setGifJobs(&jobs);
      });
  registry.add<Record>("Record")
      .field("textoaMostrar", &Record::textoaMostrar)
      .method("empezaraCapturar", &Record::empezaraCapturar)
      .method("CapturarGif", &Record::CapturarGif)
      .whenCreated([folder = folders.privateFiles()](Record& record) { record.setPrivateFolder(folder); });
  registry.add<RecordingLook>("RecordingLook")
      .field("record", &RecordingLook::record)
      .field("look", &RecordingLook::look)
      .field("pulse", &RecordingLook::pulse);
}

}  // namespace quilmera::media
