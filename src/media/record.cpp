/*
 * Turns one call of empezaraCapturar into a GIF and its messages. start must run first: it finds
 * the Recorder on the same object and hooks its four handlers to this one. From there a delayed
 * call ends the counting and asks for the save, and the handlers mostly leave their news in
 * m_IsSaving, m_Progress and m_LastFile, which lateUpdate turns into label text.
 */
#include "media/record.h"

#include <cmath>
#include <cstdio>

#include "media/recorder.h"
#include "media/recorder_band.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/label.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"

namespace quilmera::media {

namespace {
constexpr std::string_view kSavedMessage =
    platform::translatable("File saved on Gallery, it might take a few minutes to show");
}  // namespace

void Record::start() {
  contando = false;
  timer = 0;
  platform::log(privateFolder_.string());
  m_Recorder = object().get<Recorder>();
  if (!m_Recorder) {
    platform::log("Record: no Recorder on " + object().name());
    return;
  }
  m_Recorder->OnPreProcessingDone = [this] { OnProcessingDone(); };
  m_Recorder->OnFileSaveProgress = [this](int id, float progress) { OnFileSaveProgress(id, progress); };
  m_Recorder->OnFileSaved = [this](int id, const std::string& path) { OnFileSaved(id, path); };
  m_Recorder->OnFileSaveFailed = [this](int id, const std::string& reason) { OnFileSaveFailed(id, reason); };
}

void Record::empezaraCapturar() {
  if (!m_Recorder) return;
  m_Recorder->Record();
  show(platform::tr("Processing GIF, do not touch any button"));
  timer = 0;
  contando = true;
  engine()->invokeAfter(platform::ObjectHandle(&object()), kRecordingSeconds, [this] { CapturarGif(); });
}

void Record::CapturarGif() {
  platform::log("Empezar a capturar");
  contando = false;
  m_Recorder->Save(m_Recorder->GenerateFileName());
  // Without this the next GIF's first text could be the percentage the last one ended on.
  m_Progress = 0;
}

void Record::OnProcessingDone() { m_IsSaving = true; }

// Scaled for the percent text: an incoming 0.25 is shown as 25.00%.
void Record::OnFileSaveProgress(int, float percent) { m_Progress = percent * 100; }

void Record::OnFileSaved(int, const std::string& filepath) {
  m_LastFile = filepath;
  m_IsSaving = false;
  // Recording resumes only briefly: the next lateUpdate finds m_LastFile set and pauses the
  // Recorder again.
  m_Recorder->Record();
}

void Record::OnFileSaveFailed(int, const std::string& reason) {
  m_IsSaving = false;
  show(platform::tr("Could not save the GIF: {}", {reason}));
}

void Record::update() {
  if (!contando) return;
  timer += engine()->time().deltaTime;
  // Halves go to the even neighbour, so 2.5 s shows 2 and 3.5 s shows 4.
  show(std::to_string(roundHalfEven(std::fmod(timer, 60.0f))));
}

void Record::lateUpdate() {
  if (m_IsSaving) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(m_Progress));
    show(text);
  }
  // m_LastFile is a one-shot signal: clearing it below keeps the message and its timer from
  // starting again on each pass.
  if (!m_LastFile.empty()) {
    show(platform::tr(kSavedMessage));
    if (m_Recorder) m_Recorder->Pause();
    m_LastFile.clear();
    // The message goes after a while, unless something else shows by then.
    engine()->invokeAfter(platform::ObjectHandle(&object()), kSavedMessageSeconds, [this] {
      auto* label = textoaMostrar ? textoaMostrar->get<platform::Label>() : nullptr;
      if (label && label->text() == platform::tr(kSavedMessage)) label->setText("");
    });
  }
}

void Record::show(const std::string& text) {
  auto* label = textoaMostrar ? textoaMostrar->get<platform::Label>() : nullptr;
  if (label) label->setText(text);
}

}  // namespace quilmera::media
