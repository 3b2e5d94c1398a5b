/*
 * Carries the feed's messages to the terminal over a network that may hold them back, damage or
 * lose them. A connection is greeted once and then polled every 500ms until it is lost. Each
 * message passes through `send`, `write` and `flush`, with a wait on the world's clock between
 * them. The scheduled steps share one `Line`, and the witnesses hear of a message just before the
 * terminal gets its last byte.
 */
#include "tests/bad_day/feed_lines.h"

#include <deque>

#include <QJsonDocument>

#include "practice_server/feed.h"
#include "tests/bad_day/garble.h"

namespace zelvane::bad_day {

struct FeedLines::Line {
    struct Message {
        QJsonObject meant;
        QByteArray text;
    };

    std::shared_ptr<test::Connection> connection;
    practice::Feed feed;
    /// What is on its way, as bytes and as the messages that they make.
    QByteArray bytes;
    // In step with the bytes: one entry for each zero byte still waiting, oldest first.
    std::deque<Message> messages;
    /// Every message so far, for a foul line to repeat.
    QList<QJsonObject> past;
};

std::unique_ptr<Socket> FeedLines::connect(const QString& host, quint16 port,
                                           Socket::Events events) {
    std::unique_ptr<Socket> socket = FakeSockets::connect(host, port, std::move(events));
    const auto line =
        std::make_shared<Line>(Line{connections.back(), practice::Feed(world_.server)});
    after(world_.delay(), line, [this, line] { greet(line); });
    return socket;
}

void FeedLines::after(Duration delay, const SharedLine& line, std::function<void()> step) {
    world_.clock.call_after(delay, [line, step = std::move(step)] {
        // Asked when the step is due, not when it is planned, so `lose` stops all that is still
        // pending for the line.
        if (line->connection->open) {
            step();
        }
    });
}

void FeedLines::greet(const SharedLine& line) {
    if (world_.mishap(0.1)) {
        lose(*line);
        return;
    }
    line->connection->accept();
    const QByteArray hello = line->connection->received.chopped(1);
    if (const auto greeting = line->feed.greet(QJsonDocument::fromJson(hello).object())) {
        send(line, *greeting);
        // `poll` reads the last of the past messages, so the greeting has to be sent first.
        poll(line);
    } else {
        lose(*line);
    }
}

void FeedLines::poll(const SharedLine& line) {
    for (const QJsonObject& message : line->feed.take_due()) {
        send(line, message);
    }
    // Most often around the draw, where a message out of turn does the most harm.
    if (world_.mishap(line->past.last()["messsage"] == "angle_no" ? 0.1 : 0.005)) {
        // Straight to `write`, so that a repeat is not entered among the past messages again.
        write(line, world_.dice.one_of(line->past));
    }
    if (world_.mishap(0.0005)) {
        lose(*line);
    } else {
        after(500ms, line, [this, line] { poll(line); });
    }
}

// A foul line loses whole messages, and lets one overtake another.
void FeedLines::send(const SharedLine& line, const QJsonObject& message) {
    line->past.append(message);
    if (!world_.mishap(0.1)) {
        const Duration held_back = world_.mishap(0.2) ? world_.dice.up_to(100s) : 0s;
        after(held_back, line, [this, line, message] { write(line, message); });
    }
}

void FeedLines::write(const SharedLine& line, const QJsonObject& message) {
    const QByteArray text = world_.mishap(0.3) ? garbled(message, world_.dice) : json_text(message);
    // Waiting bytes mean that a flush is planned already, and it can take this message along.
    if (line->bytes.isEmpty()) {
        after(world_.delay(), line, [this, line] { flush(line); });
    }
    line->bytes += text + '\0';
    line->messages.push_back({message, text});
}

// Messages that have piled up arrive joined, and any may arrive in pieces.
void FeedLines::flush(const SharedLine& line) {
    const qsizetype waiting = line->bytes.size();
    const QByteArray piece =
        line->bytes.first(world_.dice.chance(0.3) ? 1 + world_.dice.below(waiting) : waiting);
    line->bytes.remove(0, piece.size());
    if (!line->bytes.isEmpty()) {
        after(world_.delay(), line, [this, line] { flush(line); });
    }
    // A message counts once its zero byte is through. Of "ab\0cd\0" a piece of four bytes
    // completes only "ab", and "cd" waits for a later flush.
    for (qsizetype ended = piece.count('\0'); ended > 0; --ended) {
        const auto& [meant, text] = line->messages.front();
        world_.diary.note("feed: " + QString::fromUtf8(text));
        // Compares the texts, because garbling can leave a message as it was.
        witnesses_.tell(&Witness::feed_message, meant, text == json_text(meant));
        line->messages.pop_front();
    }
    line->connection->push(piece);
    witnesses_.tell(&Witness::look);
}

void FeedLines::lose(Line& line) {
    world_.diary.note("the feed is lost");
    witnesses_.tell(&Witness::feed_lost);
    line.connection->drop();
    line.connection->open = false;
    witnesses_.tell(&Witness::look);
}

} // namespace zelvane::bad_day
