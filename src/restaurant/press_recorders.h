#pragma once

#include <string>

#include "shell/prelude.h"

// A tap button's message does not say who sent it. These two note what the pointer went down on, for the handler
// that runs on the release.
namespace pyxo::restaurant {

class PressRecorder : public Component {
 public:
  /// Only the first finger is recorded, so a tap by a second one would act on the wrong object.
  void on_start() override { input().multi_touch = false; }

 protected:
  struct Record {
    Handle<Object> object;
    std::string name;
  };
};

class GetSceneObject : public PressRecorder {
 public:
  static Handle<Object>& ClickedObject() { return per_launch<Record>().object; }

  void on_pointer_down() override { ClickedObject() = object(); }
};

class GetName : public PressRecorder {
 public:
  static std::string& ObjName() { return per_launch<Record>().name; }

  void on_pointer_down() override { ObjName() = object().name(); }
};

}  // namespace pyxo::restaurant
