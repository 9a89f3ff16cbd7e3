#pragma once

// An assembler of ActionScript 1 bytecode (action records of DoAction and function bodies),
// with named labels for the branches.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <map>
#include <variant>
#include <vector>

namespace swf
{

namespace op
{
enum : int {
    NextFrame = 0x04,
    Play = 0x06,
    Stop = 0x07,
    Subtract = 0x0B,
    Multiply = 0x0C,
    Divide = 0x0D,
    Not = 0x12,
    Pop = 0x17,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetProperty = 0x22,
    SetProperty = 0x23,
    StartDrag = 0x27,
    EndDrag = 0x28,
    Trace = 0x26,
    DefineLocal = 0x3C,
    CallFunction = 0x3D,
    Return = 0x3E,
    NewObject = 0x40,
    InitObject = 0x43,
    Add2 = 0x47,
    Less2 = 0x48,
    Equals2 = 0x49,
    ToNumber = 0x4A,
    ToString = 0x4B,
    PushDuplicate = 0x4C,
    GetMember = 0x4E,
    SetMember = 0x4F,
    Increment = 0x50,
    Decrement = 0x51,
    CallMethod = 0x52,
    StrictEquals = 0x66,
    Greater = 0x67,
    GotoFrame = 0x81,
    GetUrl2 = 0x9A,
    StoreRegister = 0x87,
    ConstantPool = 0x88,
    Push = 0x96,
    Jump = 0x99,
    DefineFunction = 0x9B,
    If = 0x9D,
};
}

struct Null {
};
struct Undefined {
};
struct Register {
    int index;
};
using Value = std::variant<QString, double, int, bool, Null, Undefined, Register>;

class Actions
{
public:
    // One record with an explicit code; payload only for codes of 0x80 and up.
    Actions &action(int code, const QByteArray &payload = {});
    Actions &push(std::initializer_list<Value> values);
    Actions &push(const Value &value) { return push({value}); }

    Actions &label(const QString &name);
    Actions &jump(const QString &label);
    Actions &ifTrue(const QString &label); // pops a condition, branches when true
    Actions &defineFunction(const QString &name, const QStringList &params, const Actions &body);
    Actions &storeRegister(int index);
    Actions &gotoFrame(int frame);

    // Shorthands for the common sequences.
    Actions &getVariable(const QString &name); // pushes the variable's value
    Actions &setVariable(const QString &name, const Value &value);
    Actions &trace() { return action(op::Trace); }
    Actions &stop() { return action(op::Stop); }
    Actions &play() { return action(op::Play); }
    Actions &pop() { return action(op::Pop); }
    Actions &add2() { return action(op::Add2); }
    Actions &equals2() { return action(op::Equals2); }
    Actions &logicalNot() { return action(op::Not); }
    Actions &getMember() { return action(op::GetMember); }
    Actions &setMember() { return action(op::SetMember); }
    Actions &callFunction() { return action(op::CallFunction); }
    Actions &callMethod() { return action(op::CallMethod); }
    // loadMovie(url, target): the movie replaces the clip at the target path.
    Actions &loadMovie(const QString &url, const QString &target);
    // loadMovieNum(url, level): the movie goes into _levelN.
    Actions &loadMovieNum(const QString &url, int level);
    // loadVariables(url, target): the text file's name=value pairs become the target's variables.
    Actions &loadVariables(const QString &url, const QString &target);

    // Appends another block as it is (its labels stay its own).
    Actions &append(const Actions &other);

    // The records, without the closing ActionEnd (DoAction adds it).
    QByteArray encode() const;

private:
    struct Record {
        int code = 0;
        QByteArray payload;
        QString branchTo; // Jump / If
        QByteArray raw;   // a whole pre-encoded block when code is 0
    };
    std::vector<Record> FRecords;
    std::map<QString, size_t> FLabels; // label -> index of the record that follows it
};

QByteArray encodePushValue(const Value &value);
QByteArray encodeAction(int code, const QByteArray &payload);

} // namespace swf
