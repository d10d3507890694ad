/*
 * Checks Graphics::SetRecorder, a static hook that receives a GraphicsCall for each drawing call,
 * carrying its arguments and the colour, pen and text state at that moment. Passing nullptr stops
 * the recording.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/Graphics.h"
#include "framework/Picture.h"

TEST(GraphicsRecorder, SeesEachCallWithItsStateUntilStopped)
{
    std::vector<GraphicsCall> calls;
    // The lambda holds `calls` by reference, so the recorder is cleared before `calls` goes out of
    // scope.
    Graphics::SetRecorder([&calls](const GraphicsCall& call) { calls.push_back(call); });
    auto picture = NewPicture(20, 20);
    auto source = NewPicture(4, 4);
    auto g = picture->Graphics();
    g->SetForeColor(Color(0x123456));
    g->SetPenWidth(3);
    g->DrawLine(1, 2, 3, 4);
    g->SetTextFont("Times");
    g->SetTextSize(12);
    g->DrawString("AM", 5, 15);
    g->DrawPicture(source, 0, 0, 8, 8, 0, 0, 4, 4);
    Graphics::SetRecorder(nullptr);
    g->FillOval(0, 0, 5, 5);

    // The setters and the FillOval after recording stopped add nothing, which leaves DrawLine,
    // DrawString and DrawPicture.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].graphics, g.get());
    EXPECT_EQ(calls[0].name, "DrawLine");
    EXPECT_EQ(calls[0].args, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calls[0].foreColor, Color(0x123456));
    EXPECT_EQ(calls[0].penWidth, 3);
    EXPECT_EQ(calls[1].text, "AM");
    EXPECT_EQ(calls[1].textFont, "Times");
    EXPECT_EQ(calls[1].textSize, 12);
    EXPECT_EQ(calls[2].picture, source.get());
    EXPECT_EQ(calls[2].args, (std::vector<int>{0, 0, 8, 8, 0, 0, 4, 4}));
}
