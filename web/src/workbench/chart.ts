// The growth chart (uPlot): the figures the player ticks, levels 1 to 25, or each
// relative to its value at level 1 ("等级1 = 100"), the value axis at the core's round
// ticks, a line at the current level, and under the pointer the core's text of each
// figure at that level. Its exports: the growth table's CSV as the core writes it, and
// the chart drawn apart at the core's size under the core's title.
import uPlot from 'uplot';
import type { Chart, Figure, WorkbenchHost } from './api';
import { download } from '../download';
import { button, part } from './dom';
import { fill, workbenchTexts as t } from './texts';

// The figures ticked at first, as on the desktop.
const kFirstTicked = new Set(['ehp', 'dps']);
const kColours = ['#1f77b4', '#d62728', '#2ca02c', '#9467bd', '#ff7f0e', '#17becf', '#8c564b',
  '#e377c2', '#7f7f7f', '#bcbd22'];

export class GrowthChart {
  readonly root: HTMLDetailsElement;
  private readonly choice: HTMLFieldSetElement;
  private readonly area: HTMLDivElement;
  private readonly marker: HTMLParagraphElement;
  private readonly relative: HTMLInputElement;
  private plot: uPlot | null = null;
  private shown: Chart | null = null;
  private layout = '';  // the width and figures of the chart drawn
  private width = 0;  // the chart's width, 0 until it is measured

  constructor(private readonly host: WorkbenchHost, parent: HTMLElement, figures: Figure[],
    private readonly report: (text: string) => void) {
    this.root = part('wbChart', t.growthChart);
    this.choice = document.createElement('fieldset');
    this.choice.className = 'wb-choice';
    const legend = document.createElement('legend');
    legend.textContent = t.chartFigures;
    this.choice.append(legend);
    for (const figure of figures.filter((f) => f.key !== 'level')) {
      const label = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.value = figure.key;
      box.id = `wbChart-${figure.key}`;
      box.checked = kFirstTicked.has(figure.key);
      box.addEventListener('change', () => this.refresh());
      label.append(box, figure.caption);
      this.choice.append(label);
    }
    this.area = document.createElement('div');
    this.area.id = 'wbChartArea';
    this.area.className = 'wb-chart';
    this.area.setAttribute('role', 'img');
    this.area.setAttribute('aria-label', t.chartAria);
    this.relative = document.createElement('input');
    this.relative.type = 'checkbox';
    this.relative.id = 'wbChartRelative';
    this.relative.addEventListener('change', () => this.refresh());
    const relative = document.createElement('label');
    relative.title = t.relativeHint;
    relative.append(this.relative, t.relative);
    // Beside the figures' group, not in it: it is no figure to draw.
    const view = document.createElement('div');
    view.className = 'wb-row';
    view.append(relative);
    this.marker = document.createElement('p');
    this.marker.id = 'wbChartLevel';
    const exports = document.createElement('div');
    exports.className = 'wb-row';
    exports.append(button('wbExportCsv', t.exportCsv, () => this.exportCsv()),
      button('wbExportChart', t.exportChart, () => { void this.exportChart(); }));
    this.root.append(this.choice, view, this.area, this.marker, exports);
    parent.append(this.root);
    // The chart takes the width it has, on a phone as on a desktop; the width is read
    // only then, since reading it lays the page out.
    const resized = () => {
      this.width = 0;
      this.refresh();
    };
    this.root.addEventListener('toggle', resized);
    window.addEventListener('resize', resized);
  }

  ticked(): string[] {
    return [...this.choice.querySelectorAll<HTMLInputElement>('input:checked')].map((b) => b.value);
  }

  // What the chart shows: the core's chart, and the values uPlot draws.
  state() {
    const plot = this.plot;
    return this.shown === null ? null : {
      ...this.shown,
      drawn: plot?.data ?? null,
      drawnScale: plot === null ? null : { min: plot.scales.y.min, max: plot.scales.y.max },
      drawnAxisCaption: plot?.axes[1]?.label ?? null,
    };
  }

  // Draws the chart of the build on show: a change of the build moves the lines of
  // the chart there is; new figures or a new width make a new chart.
  refresh() {
    if (!this.root.open) {
      return;
    }
    const chart = this.chart();
    this.shown = chart;
    this.marker.textContent = fill(t.currentLevel, chart.level);
    if (this.width === 0) {
      this.width = Math.max(280, Math.min(this.root.clientWidth - 16, 900));
    }
    const width = this.width;
    const layout = `${width} ${chart.relative} ${chart.series.map((series) => series.key).join(' ')}`;
    const data: uPlot.AlignedData = [chart.levels, ...chart.series.map((series) => series.values.map(plotted))];
    if (this.plot !== null && this.layout === layout) {
      this.plot.setData(data);
      return;
    }
    this.plot?.destroy();
    this.plot = null;
    this.layout = layout;
    if (chart.series.length > 0) {
      this.plot = this.newPlot(width, 300, data, () => this.shown as Chart, this.area);
    }
  }

  // The growth table's CSV, the bytes the desktop's export writes, as a download.
  exportCsv() {
    const chart = this.chart();
    const bytes = this.host.core.workbenchGrowthCsv(this.host.session);
    if (bytes.length === 0) {
      this.report(fill(t.cannotWrite, chart.export.csvName));
      return;
    }
    download(new Blob([bytes], { type: 'text/csv;charset=utf-8' }), chart.export.csvName);
    this.report(fill(t.exported, chart.export.csvName));
  }

  // The chart of the ticked figures drawn apart at the core's size, whatever the
  // page's, under the core's title naming the hero and the build, as a PNG download.
  async exportChart() {
    const chart = this.chart();
    const name = chart.export.pngName;
    const picture = await this.picture(chart);
    const blob = picture === null ? null
      : await new Promise<Blob | null>((resolve) => { picture.toBlob(resolve, 'image/png'); });
    if (blob === null) {
      this.report(fill(t.cannotDraw, name));
      return;
    }
    download(blob, name);
    this.report(fill(t.exported, name));
  }

  // The exported picture: the title above the chart, on white.
  async picture(chart: Chart): Promise<HTMLCanvasElement | null> {
    const { width, height } = chart.export;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d');
    if (ctx === null) {
      return null;
    }
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, width, height);
    ctx.fillStyle = '#000';
    ctx.font = 'bold 18px sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    const titleHeight = 64;
    ctx.fillText(chart.title, width / 2, 20, width - 20);
    // The legend: each line's colour and caption.
    ctx.font = '14px sans-serif';
    ctx.textAlign = 'left';
    const entries = chart.series.map((series, i) => ({ text: series.caption, colour: kColours[i % kColours.length] }));
    const widths = entries.map((entry) => 28 + ctx.measureText(entry.text).width + 16);
    let x = Math.max(10, (width - widths.reduce((sum, w) => sum + w, 0)) / 2);
    entries.forEach((entry, i) => {
      ctx.fillStyle = entry.colour;
      ctx.fillRect(x, 47, 20, 3);
      ctx.fillStyle = '#000';
      ctx.fillText(entry.text, x + 28, 48);
      x += widths[i];
    });
    if (chart.series.length > 0) {
      // Drawn apart, at the screen's pixel ratio, then fitted to the picture's size.
      const apart = document.createElement('div');
      const data: uPlot.AlignedData = [chart.levels, ...chart.series.map((s) => s.values.map(plotted))];
      let plot: uPlot | null = null;
      await new Promise<void>((resolve) => {
        plot = this.newPlot(width, height - titleHeight, data, () => chart, apart, () => resolve());
      });
      const drawn = plot as unknown as uPlot;
      ctx.drawImage(drawn.ctx.canvas, 0, titleHeight, width, height - titleHeight);
      drawn.destroy();
    }
    return canvas;
  }

  private chart(): Chart {
    return JSON.parse(this.host.core.workbenchChart(this.host.session, this.ticked(),
      this.relative.checked)) as Chart;
  }

  // A chart whose scale, ticks, texts, caption and marker are those of `shown`.
  private newPlot(width: number, height: number, data: uPlot.AlignedData, shown: () => Chart,
    target: HTMLElement, drawn: () => void = () => undefined): uPlot {
    return new uPlot({
      width,
      height,
      scales: {
        x: { time: false, range: [1, 25] },
        y: { range: () => [shown().scale.low, shown().scale.high] },
      },
      axes: [
        {
          splits: () => shown().levels.filter((level) => level === 1 || level % 5 === 0),
          values: (_u, splits) => splits.map((level) => shown().levels[level - 1] ?? ''),
        },
        {
          size: 60,
          label: shown().valueTitle,
          splits: () => shown().scale.ticks.map((tick) => tick.value),
          values: () => shown().scale.ticks.map((tick) => tick.text),
        },
      ],
      series: [
        { label: t.level, value: (_u, level) => (level == null ? '' : String(level)) },
        ...shown().series.map((series, i) => ({
          label: series.caption,
          stroke: kColours[i % kColours.length],
          width: 2,
          // The value under the pointer, as the core writes it.
          value: (_u: uPlot, _v: number | null, _s: number, index: number | null) =>
            (index == null ? '' : shown().series[i]?.texts[index] ?? ''),
        })),
      ],
      hooks: { draw: [(u: uPlot) => { drawLevelLine(u, shown().level); drawn(); }] },
    }, data, target);
  }
}


// A value uPlot can draw: the core writes an infinite one as a text.
const plotted = (value: unknown) => (typeof value === 'number' ? value : null);

// A vertical line at the build's own level.
function drawLevelLine(u: uPlot, level: number) {
  const x = u.valToPos(level, 'x', true);
  const ctx = u.ctx;
  ctx.save();
  ctx.strokeStyle = '#555';
  ctx.setLineDash([4, 4]);
  ctx.lineWidth = 1;
  ctx.beginPath();
  ctx.moveTo(x, u.bbox.top);
  ctx.lineTo(x, u.bbox.top + u.bbox.height);
  ctx.stroke();
  ctx.restore();
}
