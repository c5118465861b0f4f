/*
 * animacao/video.js: a video, through mediabunny over the browser's
 * WebCodecs: MP4 with H.264 where the browser encodes it, WebM with VP8
 * (or VP9) otherwise. Each picture is one frame that lasts as long as it
 * shows, a whole number of frames at the rate chosen: a glide's pictures a
 * frame each, a held step one frame for its hold (encoding the hold frame by
 * frame cost Firefox four times as long). Which the browser offers is
 * asked of it; a browser that encodes none of them gets no video. VP8 comes
 * before VP9: for these flat pictures it looks the same, and encodes in
 * two thirds of the time.
 */

import {
  BufferTarget,
  CanvasSource,
  Mp4OutputFormat,
  Output,
  QUALITY_HIGH,
  WebMOutputFormat,
  canEncodeVideo,
} from 'mediabunny';

const FORMATOS = [
  { codec: 'avc', extensao: 'mp4', tipo: 'video/mp4', nome: 'MP4 (H.264)' },
  { codec: 'vp8', extensao: 'webm', tipo: 'video/webm', nome: 'WebM (VP8)' },
  { codec: 'vp9', extensao: 'webm', tipo: 'video/webm', nome: 'WebM (VP9)' },
];

/* The first format this browser encodes at largura × altura, or null. */
export async function formatoDoVideo(largura, altura) {
  if (typeof VideoEncoder === 'undefined') return null;
  for (const formato of FORMATOS) {
    try {
      if (await canEncodeVideo(formato.codec, { width: largura, height: altura, bitrate: QUALITY_HIGH })) {
        return formato;
      }
    } catch (e) {
      // A codec the browser cannot even be asked about is one it lacks.
    }
  }
  return null;
}

/* A video of what canvas shows, at fps frames a second, in formato:
 * quadro(quadros) adds the canvas as it is, shown for that many frames;
 * fim() returns the file's bytes; cancela() drops all of it. */
export async function criaVideo(canvas, fps, formato) {
  const output = new Output({
    format: formato.extensao === 'mp4' ? new Mp4OutputFormat({ fastStart: 'in-memory' }) : new WebMOutputFormat(),
    target: new BufferTarget(),
  });
  // A key frame every 10 s: the pictures hold still most of the time.
  const fonte = new CanvasSource(canvas, {
    codec: formato.codec,
    bitrate: QUALITY_HIGH,
    keyFrameInterval: 10,
    contentHint: 'text',
  });
  output.addVideoTrack(fonte, { frameRate: fps });
  await output.start();
  let n = 0;
  return {
    async quadro(quadros = 1) {
      await fonte.add(n / fps, quadros / fps);
      n += quadros;
    },
    async fim() {
      await output.finalize();
      return new Uint8Array(output.target.buffer);
    },
    cancela: () => output.cancel(),
  };
}
