#pragma once

#include "app/Frame.h"
#include "platform/Beep.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

#include <QVector>
#include <memory>

// Random numbers chosen by the test, so every target is known in advance.
// The last value repeats once the list is used up.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QVector<float> values)
        : m_values(std::move(values))
    {
    }
    void Randomize() override { ++seedings; }
    float Rnd() override
    {
        const float value = m_values.at(qMin<qsizetype>(m_next, m_values.size() - 1));
        ++m_next;
        return value;
    }
    // The value whose draw gives the target card `card` of `count` cards.
    static float forTarget(int card, int count) { return (card - 0.5f) / count; }
    // Targets 1, 2, 1, 2 ... with two cards.
    static QVector<float> alternatingTwoCards()
    {
        QVector<float> values;
        for (int i = 0; i < 100; ++i)
            values << forTarget(i % 2 + 1, 2);
        return values;
    }

    int seedings = 0;

private:
    QVector<float> m_values;
    qsizetype m_next = 0;
};

class CountingBeeper : public Beeper
{
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// A main window with fixed targets and a beep the test can hear. Message
// boxes are recorded and answered with `answer`.
struct FrameFixture
{
    explicit FrameFixture(QVector<float> randomValues = {0.0f})
    {
        auto random = std::make_unique<ScriptedRandom>(std::move(randomValues));
        auto beeper = std::make_unique<CountingBeeper>();
        this->random = random.get();
        this->beeper = beeper.get();
        setMessageBoxHandler([this](const MessageBoxRequest &request) {
            messages.append(request);
            return answer;
        });
        frame = std::make_unique<Frame>(std::move(random), std::move(beeper));
    }
    ~FrameFixture()
    {
        frame.reset();
        setMessageBoxHandler({});
    }

    // Loads and shows the window, as the program does at start.
    void start(const QString &commandText = QString())
    {
        frame->Form_Load(commandText);
        frame->show();
    }

    std::unique_ptr<Frame> frame;
    ScriptedRandom *random = nullptr;
    CountingBeeper *beeper = nullptr;
    QVector<MessageBoxRequest> messages;
    MsgBoxResult answer = MsgBoxResult::Cancel;
};
