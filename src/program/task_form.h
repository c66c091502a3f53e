// A task's form: the texts its input dialog edits and where that dialog
// opens. The session holds every task's form; a task names its own by the
// type of its texts,
//
//   struct VertexFormTexts { std::string d, e; };
//   TaskForm<VertexFormTexts>& form = s.program.forms.Of<VertexFormTexts>();
//
// and the texts of all of them are emptied whenever a menu is shown.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

template <typename Texts> struct TaskForm {
  Texts texts;       // emptied whenever a menu is shown; kept while the task restarts
  int dialogRow = 0; // 0 until the dialog first opens; the kit writes a moved row back
};

class TaskForms {
public:
  // The form of the texts' type, empty and with row 0 on its first use;
  // tasks whose texts are of one type name their forms by a Key type each.
  template <typename Texts, typename Key = Texts> TaskForm<Texts>& Of() {
    auto& slot = forms_[std::type_index(typeid(Key))];
    if (!slot) {
      slot = std::make_unique<Holder<Texts>>();
    }
    return static_cast<Holder<Texts>&>(*slot).form;
  }
  void EmptyTexts() {
    for (auto& [type, form] : forms_) {
      form->EmptyTexts();
    }
  }

private:
  struct Form {
    virtual ~Form() = default;
    virtual void EmptyTexts() = 0;
  };
  template <typename Texts> struct Holder final : Form {
    TaskForm<Texts> form;
    void EmptyTexts() override { form.texts = Texts{}; }
  };
  std::unordered_map<std::type_index, std::unique_ptr<Form>> forms_;
};
